#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/LayerMask.h"
#include "game/race/RaceSceneInterfaces.h"

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem {

// Sums how hard the car hits obstacles: every new contact with an object on one of the target
// layers adds the square of the impact speed to the car's total damage.
class CarDamageCollisionChecker : public engine::MonoBehaviour, public ICarDamageCollisionChecker {
public:
    CarDamageCollisionChecker() = default;
    CarDamageCollisionChecker(const CarDamageCollisionChecker& other) = default;

    engine::LayerMask targetLayers;
    Common::FloatVariable* carTotalDamage = nullptr;

    // Counts into carTotalDamage from 0 on.
    void Init(Common::FloatVariable* totalDamage) override;

    // Only a contact's start counts: a car leaning on a wall is not hurt again every step.
    void OnCollisionEnter(const engine::Collision& collision) override;
};

} // namespace Zentavo::InGameSystem
