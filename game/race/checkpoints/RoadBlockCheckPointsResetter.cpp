/*
 * When an object tagged as the player enters, calls SetRoadblocks(true) on the linked road block,
 * undoing the swap made by that trigger.
 */
#include "game/race/checkpoints/RoadBlockCheckPointsResetter.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/race/checkpoints/RoadBlockCheckPoints.h"

namespace Zentavo::InGameSystem {

void RoadBlockCheckPointsResetter::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(playerTag)) {
        return;
    }
    if (RoadBlockCheckPoints* roadBlock = roadBlockCheckPoints.get()) {
        roadBlock->SetRoadblocks(true);
    }
    // Stands outside the link test, so the resetter switches off even when no road block was
    // reached.
    if (afterTriggeredCloseBeforeCollider) {
        gameObject()->SetActive(false);
    }
}

void RoadBlockCheckPointsResetter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(roadBlockCheckPoints);
}

} // namespace Zentavo::InGameSystem
