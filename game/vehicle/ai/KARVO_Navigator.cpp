/*
 * Turns a stored destination into a level velocity toward it; height is dropped before
 * normalising, so a slope does not shorten the result.
 */
#include "game/vehicle/ai/KARVO_Navigator.h"

#include "engine/core/Transform.h"

void KARVO_Navigator::SetDestination(engine::Vector3 value) {
    target = value;
    targetSet = true;
}

engine::Vector3 KARVO_Navigator::desiredVelocity() const {
    if (!targetSet) {
        return engine::Vector3::zero();
    }
    engine::Vector3 toTarget = target - transform()->position();
    toTarget.y = 0.0f;
    return toTarget.normalized() * speed;
}
