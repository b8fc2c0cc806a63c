#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

// One chain of checkpoints: the active trigger children of a chain's parent, in sibling order,
// with their colliders. Lookups wrap round the chain, so -1 is the last checkpoint and the count
// the first; an empty chain answers nullptr to every lookup.
class CheckPointColliders {
public:
    CheckPointColliders() = default;
    CheckPointColliders(const engine::Transform& parent, Common::CheckPointType type);

    const std::vector<engine::WeakRef<engine::Transform>>& ColliderTransformList() const {
        return colliderTransformList;
    }
    const std::vector<engine::WeakRef<engine::Collider>>& ColliderList() const { return colliderList; }
    int TotalCheckpointCount() const { return totalCheckpointCount; }
    Common::CheckPointType CheckPointType() const { return checkPointType; }

    engine::Transform* GetCheckPointTransformByIndexWithLoop(int index) const;
    engine::Collider* GetCheckPointColliderByIndexWithLoop(int index) const;
    // The chain index of one of its checkpoints; -1 when the transform is not in the chain.
    int IndexOf(const engine::Transform* checkpoint) const;

private:
    int Wrap(int index) const;

    std::vector<engine::WeakRef<engine::Transform>> colliderTransformList;
    std::vector<engine::WeakRef<engine::Collider>> colliderList;
    int totalCheckpointCount = 0;
    Common::CheckPointType checkPointType = Common::CheckPointType::STANDARD_CHECKPOINT;
};

} // namespace Zentavo::InGameSystem
