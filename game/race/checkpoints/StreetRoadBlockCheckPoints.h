#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

// The street tracks' road-block trigger: like RoadBlockCheckPoints, but the blocks come and go
// whole (their objects switched on and off), so whatever a block carries goes with it.
class StreetRoadBlockCheckPoints : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    StreetRoadBlockCheckPoints() = default;
    StreetRoadBlockCheckPoints(const StreetRoadBlockCheckPoints& other) = default;

    std::vector<engine::WeakRef<engine::Transform>> roadblocksBefore;
    std::vector<engine::WeakRef<engine::Transform>> roadblocksAfter;

    // true: the "before" blocks stand and the "after" ones are gone; false: the reverse.
    void SetRoadblocks(bool showBefore);
    void ShowRoadblocksBefore() { SetRoadblocks(true); }
    void ShowRoadblocksAfter() { SetRoadblocks(false); }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
