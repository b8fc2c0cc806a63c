/*
 * Passes each brake zone reference through the clone map, so the container's links can be remapped
 * when it is cloned.
 */
#include "game/race/track/KARVO_AIBrakeZonesContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

void KARVO_AIBrakeZonesContainer::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::Transform>& zone : brakeZones) {
        map.Remap(zone);
    }
}
