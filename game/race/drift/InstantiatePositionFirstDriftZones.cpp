/*
 * Turns a spawn position's weak zone reference into a sibling index, where 0 can mean no zone or
 * the first sibling.
 */
#include "game/race/drift/InstantiatePositionFirstDriftZones.h"

#include "engine/core/Transform.h"
#include "game/race/drift/DriftZone.h"

namespace Zentavo::InGameSystem {

int InstantiatePositionFirstDriftZones::DriftZoneIndex() const {
    const DriftZone* zone = nextDriftZone.get();
    return zone != nullptr && zone->transform() != nullptr ? zone->transform()->GetSiblingIndex() : 0;
}

} // namespace Zentavo::InGameSystem
