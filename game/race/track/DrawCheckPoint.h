#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/LayerMask.h"

#include <string>

namespace Zentavo::InGameSystem {

// Sits on a checkpoint chain's parent. In the game it only puts the chain's triggers on their
// layers when it is created: standard checkpoints on "CheckPoint" (18), where the start ray looks
// for them, drift checkpoints on layer 3.
class DrawCheckPoint : public engine::MonoBehaviour {
public:
    static constexpr int CheckPointLayer = 18;
    static constexpr int DriftCheckPointLayer = 3;

    DrawCheckPoint() = default;
    DrawCheckPoint(const DrawCheckPoint& other) = default;

    engine::LayerMask obstacleLayers{~0};
    std::string driftCheckPointTag = "CheckPointsForDrift";
    std::string checkPointTag = "CheckPoint";
    bool drawColliderGizmosAllTheTime = false;

    void Awake() override;
};

} // namespace Zentavo::InGameSystem
