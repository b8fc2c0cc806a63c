#pragma once

#include "engine/math/Vector3.h"
#include "game/race/drift/DriftZonePath.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

// The drift zones of a track file (content/tracks/<scene>.json), in its optional "driftZones"
// block:
//
//   "driftZones": {
//     "zones": [
//       { "name": "Hairpin", "position": [x, y, z], "yaw": 90, "size": [w, h, l],
//         "engineBrakeSpeedLimit": 150, "useHandBrakeInZone": false,
//         "paths": [ { "start": [...], "startControl": [...], "finishControl": [...],
//                      "finish": [...] } ] }
//     ],
//     "firstZoneOfSpawn": [0]
//   }
//
// Zones are listed in the order a car meets them. A zone is a trigger box standing on the ground
// at its position, turned by yaw degrees about up (0 along +Z); its paths' control points are in
// the zone's own axes, from the zone's position on the ground. "firstZoneOfSpawn" names, per spawn
// point of the track in the track's order, the first zone ahead of it (-1 or a missing entry: none).
// engineBrakeSpeedLimit (default 150) and useHandBrakeInZone (default false) may be left out.
//
// Rules of use: FromJson checks the whole block and throws engine::ContentError naming the file
// and the first bad field; a file without the block has no zones. Build puts the zones into the
// current scene; MarkSpawn tells a spawn point its first zone.

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

// The drift zones of one track file; see the banner above.
class DriftZoneTrackData {
public:
    static constexpr const char* HolderName = "DriftZoneHolder";

    struct Zone {
        std::string name;
        engine::Vector3 position;
        float yaw = 0.0f;
        engine::Vector3 size{1.0f, 1.0f, 1.0f};
        float engineBrakeSpeedLimit = 150.0f;
        bool useHandBrakeInZone = false;
        std::vector<BezierData> paths;
    };

    std::vector<Zone> zones;
    std::vector<int> firstZoneOfSpawn;

    static DriftZoneTrackData FromJson(std::string_view json, std::string_view source);
    // The same from a parsed document.
    static DriftZoneTrackData FromDocument(const nlohmann::json& document, std::string_view source);

    // The holder (a DriftZoneHolder) with one zone per entry under parent, their paths sampled;
    // nullptr when the track has no zones.
    engine::GameObject* Build(engine::Transform* parent) const;
    // Puts an InstantiatePositionFirstDriftZones on the spawn point naming its first zone of the
    // built holder; nothing when the file names none for it.
    void MarkSpawn(engine::Transform& spawn, int spawnIndex, const engine::GameObject* holder) const;
};

} // namespace Zentavo::InGameSystem
