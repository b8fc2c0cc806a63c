/*
 * Drives two lists of blocks in opposite states, so one set bars the road while the other is open.
 * Start puts the "before" set up, and the player entering the trigger swaps the sets through the
 * same SetRoadblocks call that RoadBlockCheckPointsResetter uses to swap them back.
 */
#include "game/race/checkpoints/RoadBlockCheckPoints.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace Zentavo::InGameSystem {

namespace {

// A reference that yields null is passed over, and a block lacking a collider or a renderer has
// just the other one switched.
void SetBlocks(const std::vector<engine::WeakRef<engine::Transform>>& blocks, bool standing) {
    for (const engine::WeakRef<engine::Transform>& block : blocks) {
        engine::Transform* transform = block.get();
        if (transform == nullptr) {
            continue;
        }
        if (auto* collider = transform->gameObject()->GetComponent<engine::Collider>()) {
            collider->SetEnabled(standing);
        }
        if (auto* renderer = transform->gameObject()->GetComponent<engine::MeshRenderer>()) {
            renderer->SetEnabled(standing);
        }
    }
}

} // namespace

void RoadBlockCheckPoints::SetRoadblocks(bool showBefore) {
    SetBlocks(roadblocksBefore, showBefore);
    SetBlocks(roadblocksAfter, !showBefore);
}

void RoadBlockCheckPoints::Start() {
    SetRoadblocks(true);
}

void RoadBlockCheckPoints::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(playerTag)) {
        return;
    }
    SetRoadblocks(false);
    if (afterTriggeredCloseAfterCollider) {
        gameObject()->SetActive(false);
    }
}

// The copy constructor carries the weak references over unchanged, so both lists need their pass
// here.
void RoadBlockCheckPoints::RemapReferences(const engine::CloneMap& map) {
    for (engine::WeakRef<engine::Transform>& block : roadblocksBefore) {
        map.Remap(block);
    }
    for (engine::WeakRef<engine::Transform>& block : roadblocksAfter) {
        map.Remap(block);
    }
}

} // namespace Zentavo::InGameSystem
