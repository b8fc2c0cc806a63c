#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/LayerMask.h"

namespace Zentavo::InGameSystem {

// A tight corner where opponents may steer harder: an AI car on one of AIPlayerLayer's layers
// gets the larger steering angle while it is inside.
class HighSteeringZone : public engine::MonoBehaviour {
public:
    HighSteeringZone() = default;
    HighSteeringZone(const HighSteeringZone& other) = default;

    engine::LayerMask AIPlayerLayer;
    float HighSteerAngleValue = 40.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Zentavo::InGameSystem
