#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace Zentavo::InGameSystem {

class RoadBlockCheckPoints;

// A second trigger further along (on a circuit, the next lap's way back to its road block): the
// player's car entering it puts its road block's "before" blocks back up.
class RoadBlockCheckPointsResetter : public engine::MonoBehaviour {
public:
    static constexpr std::string_view playerTag = "Player";

    RoadBlockCheckPointsResetter() = default;
    RoadBlockCheckPointsResetter(const RoadBlockCheckPointsResetter& other) = default;

    engine::WeakRef<RoadBlockCheckPoints> roadBlockCheckPoints;
    // The resetter switches itself off once it has been passed.
    bool afterTriggeredCloseBeforeCollider = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
