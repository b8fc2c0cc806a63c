/*
 * Restores the "before" blocks of the linked StreetRoadBlockCheckPoints whenever an object tagged
 * as the player enters, and stays active for later entries.
 */
#include "game/race/checkpoints/StreetRoadBlockCheckPointsResetter.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/race/checkpoints/StreetRoadBlockCheckPoints.h"

namespace Zentavo::InGameSystem {

void StreetRoadBlockCheckPointsResetter::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(playerTag)) {
        return;
    }
    // With the link empty, the entry has no effect.
    if (StreetRoadBlockCheckPoints* roadBlock = roadBlockCheckPoints.get()) {
        roadBlock->SetRoadblocks(true);
    }
}

void StreetRoadBlockCheckPointsResetter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(roadBlockCheckPoints);
}

} // namespace Zentavo::InGameSystem
