/*
 * Keeps two lists of blocks in opposite states by activating and deactivating their whole objects.
 * Start raises the "before" set, the player's entry swaps the sets, and
 * StreetRoadBlockCheckPointsResetter swaps them back through SetRoadblocks.
 */
#include "game/race/checkpoints/StreetRoadBlockCheckPoints.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Zentavo::InGameSystem {

namespace {

void SetBlocks(const std::vector<engine::WeakRef<engine::Transform>>& blocks, bool standing) {
    for (const engine::WeakRef<engine::Transform>& block : blocks) {
        // References that yield null are skipped.
        if (engine::Transform* transform = block.get()) {
            transform->gameObject()->SetActive(standing);
        }
    }
}

} // namespace

void StreetRoadBlockCheckPoints::SetRoadblocks(bool showBefore) {
    SetBlocks(roadblocksBefore, showBefore);
    SetBlocks(roadblocksAfter, !showBefore);
}

void StreetRoadBlockCheckPoints::Start() {
    SetRoadblocks(true);
}

// Entering again sets the same state, and the trigger stays active so it can swap again after a
// reset.
void StreetRoadBlockCheckPoints::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag(playerTag)) {
        SetRoadblocks(false);
    }
}

void StreetRoadBlockCheckPoints::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::Transform>& block : roadblocksBefore) {
        map.Remap(block);
    }
    for (engine::WeakRef<engine::Transform>& block : roadblocksAfter) {
        map.Remap(block);
    }
}

} // namespace Zentavo::InGameSystem
