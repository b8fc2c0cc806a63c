/*
 * Reads the drift zones of a track file and builds them into the scene. FromJson parses the text
 * and hands it to FromDocument, which checks the fields through Reader and fills plain Zone
 * records. Build turns the records into a holder with zone and path objects, and MarkSpawn uses
 * that holder to tie a spawn point to its first zone. The order of the zones in the file is kept
 * throughout, because firstZoneOfSpawn refers to them by index.
 */
#include "game/race/drift/DriftZoneTrackData.h"

#include "engine/assets/ContentJsonReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/race/drift/DriftZone.h"
#include "game/race/drift/DriftZoneHolder.h"
#include "game/race/drift/InstantiatePositionFirstDriftZones.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Zentavo::InGameSystem {

namespace {

using Json = nlohmann::json;

// Reads the drift-zone block with the fields of a track file.
class Reader : public engine::ContentJsonReader {
public:
    using ContentJsonReader::ContentJsonReader;
    using ContentJsonReader::Number;

    // Picks between the base class's required and optional reads; fallback is ignored when
    // required is true. The using-declaration for Number keeps the base overloads visible, which
    // this one would otherwise hide.
    float Number(const Json& object, const std::string& key, const std::string& at, float fallback,
                 bool required) const {
        return required ? ContentJsonReader::Number(object, key, at)
                        : ContentJsonReader::Number(object, key, at, fallback);
    }
    using ContentJsonReader::Vector;
};

BezierData ReadPath(const Reader& read, const Json& item, const std::string& at) {
    BezierData path;
    path.LocalStartPosition = read.Vector(item, "start", at);
    path.LocalStartControlPosition = read.Vector(item, "startControl", at);
    path.LocalFinishControlPosition = read.Vector(item, "finishControl", at);
    path.LocalFinishPosition = read.Vector(item, "finish", at);
    return path;
}

// The checks rely on Fail throwing, as execution would otherwise run on into the read they guard.
// at is the zone's place in the document and is extended to name the bad field, for example
// /driftZones/zones/0/size.
DriftZoneTrackData::Zone ReadZone(const Reader& read, const Json& item, const std::string& at) {
    if (!item.is_object()) {
        read.Fail(at, "expected a zone");
    }
    DriftZoneTrackData::Zone zone;
    if (item.contains("name")) {
        if (!item.at("name").is_string()) {
            read.Fail(at + "/name", "expected a text");
        }
        zone.name = item.at("name").get<std::string>();
    }
    zone.position = read.Vector(item, "position", at);
    zone.yaw = read.Number(item, "yaw", at, 0.0f, false);
    zone.size = read.Vector(item, "size", at);
    // Negating the whole test also rejects a NaN side, for which each comparison is false.
    if (!(zone.size.x > 0.0f && zone.size.y > 0.0f && zone.size.z > 0.0f)) {
        read.Fail(at + "/size", "every side must be above 0");
    }
    zone.engineBrakeSpeedLimit = read.Number(item, "engineBrakeSpeedLimit", at, 150.0f, false);
    if (item.contains("useHandBrakeInZone")) {
        if (!item.at("useHandBrakeInZone").is_boolean()) {
            read.Fail(at + "/useHandBrakeInZone", "expected true or false");
        }
        zone.useHandBrakeInZone = item.at("useHandBrakeInZone").get<bool>();
    }
    const Json& paths = read.Array(item, "paths", at);
    if (paths.empty()) {
        read.Fail(at + "/paths", "a zone needs at least one path");
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        zone.paths.push_back(ReadPath(read, paths[i], at + "/paths/" + std::to_string(i)));
    }
    return zone;
}

} // namespace

DriftZoneTrackData DriftZoneTrackData::FromJson(std::string_view json, std::string_view source) {
    return FromDocument(engine::ParseContentJson(json, std::string(source)), source);
}

DriftZoneTrackData DriftZoneTrackData::FromDocument(const nlohmann::json& document, std::string_view source) {
    const Reader read{std::string(source)};
    DriftZoneTrackData data;
    if (!document.is_object() || !document.contains("driftZones")) {
        return data;
    }
    const Json& block = document.at("driftZones");
    if (!block.is_object()) {
        read.Fail("/driftZones", "expected an object with zones");
    }
    const Json& zones = read.Array(block, "zones", "/driftZones");
    for (std::size_t i = 0; i < zones.size(); ++i) {
        data.zones.push_back(ReadZone(read, zones[i], "/driftZones/zones/" + std::to_string(i)));
    }
    // Read after the zones, since the range check below needs their final count.
    if (block.contains("firstZoneOfSpawn")) {
        const Json& first = read.Array(block, "firstZoneOfSpawn", "/driftZones");
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::string at = "/driftZones/firstZoneOfSpawn/" + std::to_string(i);
            if (!first[i].is_number_integer()) {
                read.Fail(at, "expected a zone number");
            }
            const int index = first[i].get<int>();
            // With 3 zones, -1 to 2 pass. A -1 is stored as it is, so later entries keep their
            // spawn index, and MarkSpawn skips it.
            if (index < -1 || index >= static_cast<int>(data.zones.size())) {
                read.Fail(at, "names no zone of the track");
            }
            data.firstZoneOfSpawn.push_back(index);
        }
    }
    return data;
}

engine::GameObject* DriftZoneTrackData::Build(engine::Transform* parent) const {
    if (zones.empty()) {
        return nullptr;
    }
    engine::GameObject* holderObject = engine::GameObject::Create(HolderName, parent);
    auto* holder = holderObject->AddComponent<DriftZoneHolder>();
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Zone& data = zones[i];
        // Numbering starts at 0, so an unnamed third zone becomes "Drift Zone 2".
        const std::string name = data.name.empty() ? "Drift Zone " + std::to_string(i) : data.name;
        engine::GameObject* object = engine::GameObject::Create(name, holderObject->transform());
        object->tag = std::string(DriftZone::Tag);
        // The zone has to be in place before its paths are baked, since the stored points are
        // world positions and do not follow a later move. With position (10, 0, 0) and yaw 0, a
        // path start of (0, 0, 5) is baked at (10, 0, 5).
        object->transform()->SetPositionAndRotation(data.position,
                                                    engine::Quaternion::Euler(0.0f, data.yaw, 0.0f));
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
        // A height of 4 puts the centre at 2, so the box runs from 0 to 4 above the zone's
        // position.
        collider->size = data.size;
        // The box stands on the ground; the paths are drawn from the ground point.
        collider->center = engine::Vector3(0.0f, data.size.y * 0.5f, 0.0f);
        auto* zone = object->AddComponent<DriftZone>();
        zone->_collider = collider;
        zone->engineBrakeSpeedLimit = data.engineBrakeSpeedLimit;
        zone->useHandBrakeInZone = data.useHandBrakeInZone;
        for (std::size_t p = 0; p < data.paths.size(); ++p) {
            engine::GameObject* pathObject =
                engine::GameObject::Create("Path " + std::to_string(p), object->transform());
            auto* path = pathObject->AddComponent<DriftZonePath>();
            // The curve must be set before baking, which samples whatever bezier holds at that
            // moment.
            path->bezier = data.paths[p];
            path->BakeWorldPoints();
            zone->paths.emplace_back(path);
        }
        // Added in file order, so index i here is zone i of the file, as MarkSpawn expects.
        holder->driftZones.emplace_back(zone);
    }
    return holderObject;
}

// Expects the holder that Build returned for the same data, as the stored index is looked up in
// that holder's list. A null holder, which Build gives for a track without zones, leaves the spawn
// unmarked.
void DriftZoneTrackData::MarkSpawn(engine::Transform& spawn, int spawnIndex,
                                   const engine::GameObject* holder) const {
    if (holder == nullptr || spawnIndex < 0 ||
        static_cast<std::size_t>(spawnIndex) >= firstZoneOfSpawn.size()) {
        return;
    }
    const int zoneIndex = firstZoneOfSpawn[static_cast<std::size_t>(spawnIndex)];
    const auto* zones = holder->GetComponent<DriftZoneHolder>();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (zones == nullptr || zoneIndex < 0 ||
        static_cast<std::size_t>(zoneIndex) >= zones->driftZones.size()) {
        return;
    }
    // DriftZoneManager looks for this component on the player's spawn point in InitAwake, so the
    // marking has to be done before then.
    auto* first = spawn.gameObject()->AddComponent<InstantiatePositionFirstDriftZones>();
    first->nextDriftZone = zones->driftZones[static_cast<std::size_t>(zoneIndex)];
}

} // namespace Zentavo::InGameSystem
