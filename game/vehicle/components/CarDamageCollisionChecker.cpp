/*
 * Adds up collision damage in a variable owned elsewhere; until Init supplies that variable,
 * collisions are ignored.
 */
#include "game/vehicle/components/CarDamageCollisionChecker.h"

#include "engine/physics/Collision.h"
#include "game/foundation/variables/FloatVariable.h"

namespace Zentavo::InGameSystem {

void CarDamageCollisionChecker::Init(Common::FloatVariable* totalDamage) {
    carTotalDamage = totalDamage;
    if (carTotalDamage != nullptr) {
        carTotalDamage->SetValue(0.0f);
    }
}

void CarDamageCollisionChecker::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject();
    if (carTotalDamage == nullptr || other == nullptr || collision.contactCount() == 0 ||
        !targetLayers.Contains(other->layer)) {
        return;
    }
    // Squaring makes hard hits count far more: one at 10 m/s adds 100, while two at 5 m/s add 25
    // each, 50 together.
    carTotalDamage->ApplyChange(collision.relativeVelocity.sqrMagnitude());
}

} // namespace Zentavo::InGameSystem
