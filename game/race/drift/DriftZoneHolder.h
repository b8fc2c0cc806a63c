#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace Zentavo::InGameSystem {

class DriftZone;

// The track's drift zones in the order they lie under their parent, which is the order a car meets
// them; the drift-zone manager moves its window of enabled zones along this list.
class DriftZoneHolder : public engine::MonoBehaviour {
public:
    DriftZoneHolder() = default;
    DriftZoneHolder(const DriftZoneHolder& other) = default;

    std::vector<engine::WeakRef<DriftZone>> driftZones;

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
