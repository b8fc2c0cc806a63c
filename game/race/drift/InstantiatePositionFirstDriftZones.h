#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace Zentavo::InGameSystem {

class DriftZone;

// On a player spawn position: the first drift zone ahead of it, where the drift-zone manager's
// window of enabled zones starts.
class InstantiatePositionFirstDriftZones : public engine::MonoBehaviour {
public:
    InstantiatePositionFirstDriftZones() = default;
    InstantiatePositionFirstDriftZones(const InstantiatePositionFirstDriftZones& other) = default;

    engine::WeakRef<DriftZone> nextDriftZone;

    // The first zone's sibling index; 0 when none is set.
    int DriftZoneIndex() const;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(nextDriftZone); }
};

} // namespace Zentavo::InGameSystem
