#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

// A trigger across the road that swaps two sets of road blocks as the player's car passes it:
// from the first frame the "before" blocks stand (collider and look on) and the "after" ones are
// gone; the player's car entering swaps them, so the road behind it closes and the one ahead
// opens. The blocks stay in the scene; only their colliders and renderers switch.
class RoadBlockCheckPoints : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    RoadBlockCheckPoints() = default;
    RoadBlockCheckPoints(const RoadBlockCheckPoints& other) = default;

    std::vector<engine::WeakRef<engine::Transform>> roadblocksBefore;
    std::vector<engine::WeakRef<engine::Transform>> roadblocksAfter;
    // The trigger switches itself off once it has been passed.
    bool afterTriggeredCloseAfterCollider = false;

    // true: the "before" blocks stand and the "after" ones are gone; false: the reverse.
    void SetRoadblocks(bool showBefore);
    void ShowRoadblocksBefore() { SetRoadblocks(true); }
    void ShowRoadblocksAfter() { SetRoadblocks(false); }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
