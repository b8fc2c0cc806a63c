/*
 * Turns the steer input and a caller-given sign into a torque about the car's up axis, using the
 * body, transform and variables that Init stores, and does nothing until all three are present.
 */
#include "game/race/drift/AddTorqueOnDrift.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

void AddTorqueOnDrift::Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder,
                            engine::Rigidbody* rigidbody) {
    activeCarKarvoVarHolder = holder;
    vehicleRigidbody = rigidbody;
    vehicleTransform = rigidbody != nullptr ? rigidbody->transform() : nullptr;
}

void AddTorqueOnDrift::AddTorqueOnTurns(float forceDirection) {
    engine::Rigidbody* body = vehicleRigidbody.get();
    const engine::Transform* car = vehicleTransform.get();
    if (body == nullptr || car == nullptr || activeCarKarvoVarHolder == nullptr) {
        return;
    }
    const Common::FloatVariable* steer = activeCarKarvoVarHolder->steerInput;
    const Common::FloatVariable* driftAngle = activeCarKarvoVarHolder->driftAngle;
    // With steer 0.5, direction -1 and the default factor 1000, the torque is -500; a missing
    // steer variable gives zero.
    torqueDirection = (steer != nullptr ? steer->Value : 0.0f) * forceDirection;
    // The limit is exclusive, so at exactly 65 degrees no torque is added.
    if ((driftAngle != nullptr ? driftAngle->Value : 0.0f) < maxDriftAngleForTorqueForce) {
        body->AddTorque(car->up() * (torqueDirection * torqueFactor), forceMode);
    }
}

} // namespace Zentavo::InGameSystem
