#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class Transform;
}

// Groups a track's AI brake zones (KARVO_AIBrakeZone) under one object.
class KARVO_AIBrakeZonesContainer : public engine::MonoBehaviour {
public:
    KARVO_AIBrakeZonesContainer() = default;
    KARVO_AIBrakeZonesContainer(const KARVO_AIBrakeZonesContainer& other) = default;

    std::vector<engine::WeakRef<engine::Transform>> brakeZones;

    void RemapReferences(const engine::CloneMap& map) override;
};
