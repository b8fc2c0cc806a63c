#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

// Test grounds for the cars: a flat ground and a small closed track, described in
// content/tracks/<Name>.json and built into the current scene in code.
//
// Rules of use:
//   - Load reads and checks a description; a bad file throws engine::ContentError naming the file
//     and the field, before anything is built.
//   - Build makes the ground slab (top face at y = 0, asphalt, on the "Ground" layer), the
//     "CheckpointHolder" with the checkpoints in race order, the AI route with its waypoints (their
//     lanes worked out at once) and the brake-zone triggers. Cars are not part of it.
//   - The road is a centre line with a width; DistanceFromRoad says how far a point is off it.

namespace engine {
class Transform;
}

class KARVO_AIWaypointsContainer;

namespace Zentavo::Vehicle {

// Where and which way a car or checkpoint stands: yaw in degrees about up, 0 looking along +Z.
struct TrackPose {
    engine::Vector3 position;
    float yaw = 0.0f;
};

struct TrackBrakeZone {
    TrackPose pose;
    engine::Vector3 size;
    float targetSpeed = 0.0f;
};

// One test ground; see the banner above.
class TestTrack {
public:
    std::string name;
    engine::Vector3 groundCenter;
    engine::Vector3 groundSize;
    float roadWidth = 0.0f;
    bool roadClosed = false;
    std::vector<engine::Vector3> centreline;
    std::vector<engine::Vector3> waypoints;
    std::vector<TrackPose> checkpoints;
    std::vector<TrackBrakeZone> brakeZones;
    std::vector<TrackPose> spawnPoints;

    // content/tracks/<trackName>.json.
    static TestTrack Load(std::string_view trackName);
    static TestTrack FromJson(std::string_view json, std::string_view source);
    // The same from a parsed document.
    static TestTrack FromDocument(const nlohmann::json& document, std::string_view source);

    void Build();

    // The route built by Build, or nullptr before it.
    KARVO_AIWaypointsContainer* Waypoints() const { return route.get(); }
    engine::Transform* WaypointsTransform() const;
    // Metres from the point to the road's edge, 0 on the road (heights ignored).
    float DistanceFromRoad(engine::Vector3 point) const;

private:
    engine::WeakRef<KARVO_AIWaypointsContainer> route;
};

} // namespace Zentavo::Vehicle
