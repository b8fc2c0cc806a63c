/*
 * Passes each zone reference through the clone map in place, so the list keeps its order.
 */
#include "game/race/drift/DriftZoneHolder.h"

#include "game/race/drift/DriftZone.h"

namespace Zentavo::InGameSystem {

void DriftZoneHolder::RemapReferences(const engine::CloneMap& map) {
    for (auto& zone : driftZones) {
        map.Remap(zone);
    }
}

} // namespace Zentavo::InGameSystem
