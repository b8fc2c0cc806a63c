/*
 * Collects a parent's active children into two parallel lists, transforms and colliders, and
 * answers lookups by an index that may run past either end.
 */
#include "game/race/checkpoints/CheckPointColliders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Zentavo::InGameSystem {

CheckPointColliders::CheckPointColliders(const engine::Transform& parent, Common::CheckPointType type)
    : checkPointType(type) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (child == nullptr || !child->gameObject()->activeSelf()) {
            continue;
        }
        // Each accepted child adds one entry to both lists, so an index means the same checkpoint
        // in each; skipped children leave no gap.
        colliderTransformList.emplace_back(child);
        colliderList.emplace_back(child->GetComponent<engine::Collider>());
    }
    totalCheckpointCount = static_cast<int>(colliderTransformList.size());
}

// The second remainder handles negative indices: with 5 checkpoints, -1 gives -1 + 5 = 4, and 7
// gives 2 + 5 = 7, then 2. The count must not be zero, which the callers check first.
int CheckPointColliders::Wrap(int index) const {
    const int count = totalCheckpointCount;
    return ((index % count) + count) % count;
}

engine::Transform* CheckPointColliders::GetCheckPointTransformByIndexWithLoop(int index) const {
    if (totalCheckpointCount == 0) {
        return nullptr;
    }
    return colliderTransformList[static_cast<std::size_t>(Wrap(index))].get();
}

engine::Collider* CheckPointColliders::GetCheckPointColliderByIndexWithLoop(int index) const {
    if (totalCheckpointCount == 0) {
        return nullptr;
    }
    return colliderList[static_cast<std::size_t>(Wrap(index))].get();
}

int CheckPointColliders::IndexOf(const engine::Transform* checkpoint) const {
    for (std::size_t i = 0; i < colliderTransformList.size(); ++i) {
        // Without the null check, a null argument could match an entry whose object is gone.
        if (checkpoint != nullptr && colliderTransformList[i].get() == checkpoint) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Zentavo::InGameSystem
