#include "game/race/drift/DriftZoneTrackData.h"

#include "engine/assets/ContentError.h"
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

class Reader {
public:
    explicit Reader(std::string_view source) : source(source) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& message) const {
        engine::ContentDiagnostic diagnostic;
        diagnostic.file = source;
        diagnostic.field = field;
        diagnostic.message = message;
        throw engine::ContentError(diagnostic);
    }

    const Json& Member(const Json& object, const std::string& key, const std::string& at) const {
        if (!object.is_object() || !object.contains(key)) {
            Fail(at + "/" + key, "missing");
        }
        return object.at(key);
    }

    const Json& List(const Json& object, const std::string& key, const std::string& at) const {
        const Json& value = Member(object, key, at);
        if (!value.is_array()) {
            Fail(at + "/" + key, "expected a list");
        }
        return value;
    }

    float Number(const Json& object, const std::string& key, const std::string& at, float fallback,
                 bool required) const {
        if (!object.contains(key)) {
            if (required) {
                Fail(at + "/" + key, "missing");
            }
            return fallback;
        }
        const Json& value = object.at(key);
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            Fail(at + "/" + key, "expected a number");
        }
        return value.get<float>();
    }

    engine::Vector3 Vector(const Json& object, const std::string& key, const std::string& at) const {
        const Json& value = Member(object, key, at);
        if (!value.is_array() || value.size() != 3) {
            Fail(at + "/" + key, "expected [x, y, z]");
        }
        float xyz[3] = {};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!value[i].is_number() || !std::isfinite(value[i].get<double>())) {
                Fail(at + "/" + key + "/" + std::to_string(i), "expected a number");
            }
            xyz[i] = value[i].get<float>();
        }
        return {xyz[0], xyz[1], xyz[2]};
    }

private:
    std::string source;
};

BezierData ReadPath(const Reader& read, const Json& item, const std::string& at) {
    BezierData path;
    path.LocalStartPosition = read.Vector(item, "start", at);
    path.LocalStartControlPosition = read.Vector(item, "startControl", at);
    path.LocalFinishControlPosition = read.Vector(item, "finishControl", at);
    path.LocalFinishPosition = read.Vector(item, "finish", at);
    return path;
}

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
    const Json& paths = read.List(item, "paths", at);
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
    const Reader read(source);
    const Json document = Json::parse(json, nullptr, false);
    if (document.is_discarded()) {
        read.Fail("", "is not valid JSON");
    }
    DriftZoneTrackData data;
    if (!document.is_object() || !document.contains("driftZones")) {
        return data;
    }
    const Json& block = document.at("driftZones");
    if (!block.is_object()) {
        read.Fail("/driftZones", "expected an object with zones");
    }
    const Json& zones = read.List(block, "zones", "/driftZones");
    for (std::size_t i = 0; i < zones.size(); ++i) {
        data.zones.push_back(ReadZone(read, zones[i], "/driftZones/zones/" + std::to_string(i)));
    }
    if (block.contains("firstZoneOfSpawn")) {
        const Json& first = read.List(block, "firstZoneOfSpawn", "/driftZones");
        for (std::size_t i = 0; i < first.size(); ++i) {
            const std::string at = "/driftZones/firstZoneOfSpawn/" + std::to_string(i);
            if (!first[i].is_number_integer()) {
                read.Fail(at, "expected a zone number");
            }
            const int index = first[i].get<int>();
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
        const std::string name = data.name.empty() ? "Drift Zone " + std::to_string(i) : data.name;
        engine::GameObject* object = engine::GameObject::Create(name, holderObject->transform());
        object->tag = std::string(DriftZone::Tag);
        object->transform()->SetPositionAndRotation(data.position,
                                                    engine::Quaternion::Euler(0.0f, data.yaw, 0.0f));
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->isTrigger = true;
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
            path->bezier = data.paths[p];
            path->BakeWorldPoints();
            zone->paths.emplace_back(path);
        }
        holder->driftZones.emplace_back(zone);
    }
    return holderObject;
}

void DriftZoneTrackData::MarkSpawn(engine::Transform& spawn, int spawnIndex,
                                   const engine::GameObject* holder) const {
    if (holder == nullptr || spawnIndex < 0 ||
        static_cast<std::size_t>(spawnIndex) >= firstZoneOfSpawn.size()) {
        return;
    }
    const int zoneIndex = firstZoneOfSpawn[static_cast<std::size_t>(spawnIndex)];
    const auto* zones = holder->GetComponent<DriftZoneHolder>();
    if (zones == nullptr || zoneIndex < 0 ||
        static_cast<std::size_t>(zoneIndex) >= zones->driftZones.size()) {
        return;
    }
    auto* first = spawn.gameObject()->AddComponent<InstantiatePositionFirstDriftZones>();
    first->nextDriftZone = zones->driftZones[static_cast<std::size_t>(zoneIndex)];
}

} // namespace Zentavo::InGameSystem
