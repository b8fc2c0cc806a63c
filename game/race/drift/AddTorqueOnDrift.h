#pragma once

#include "engine/core/WeakRef.h"
#include "engine/physics/ForceMode.h"

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

// A yaw helper for drifting cars: turns the body about its up axis with the steer input, as long
// as the car is not already sliding past maxDriftAngleForTorqueForce.
class AddTorqueOnDrift {
public:
    float torqueFactor = 1000.0f;
    engine::WeakRef<engine::Rigidbody> vehicleRigidbody;
    engine::WeakRef<engine::Transform> vehicleTransform;
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeCarKarvoVarHolder = nullptr;
    float torqueDirection = 1.0f;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float maxDriftAngleForTorqueForce = 65.0f;

    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder, engine::Rigidbody* rigidbody);
    void AddTorqueOnTurns(float forceDirection);
};

} // namespace Zentavo::InGameSystem
