/*
 * Copies the collision boxes of the car on a spot onto the spot's own two colliders.
 * SetCarTransform stores a weak reference to the car and starts a routine, which waits
 * CopyDelaySeconds and then copies the boxes that both sides have.
 */
#include "game/catalogue/garage/InstantiatePosID.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zentavo::CarSystem {

namespace {

// The car's boxes settle once the car's own set-up has run.
constexpr float CopyDelaySeconds = 1.0f;

void CopyBox(const engine::Transform& car, const char* childPath, engine::BoxCollider* target) {
    engine::Transform* child = car.Find(childPath);
    auto* source = child != nullptr ? child->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
    // A box missing on either side leaves the spot's collider unchanged.
    if (source == nullptr || target == nullptr) {
        return;
    }
    // Centre and size are local to the child, so its pose and scale must follow, or the box would
    // sit elsewhere.
    target->center = source->center;
    target->size = source->size;
    engine::Transform* spotBox = target->transform();
    spotBox->SetPosition(child->position());
    spotBox->SetRotation(child->rotation());
    spotBox->SetLocalScale(child->localScale());
}

} // namespace

void InstantiatePosID::SetCarTransform(engine::Transform* car) {
    carTransform = engine::WeakRef<engine::Transform>(car);
    SetBoxColliderScaleToCarColliders();
}

void InstantiatePosID::SetBoxColliderScaleToCarColliders() {
    if (carTransform.get() != nullptr) {
        StartCoroutine(CopyBoxesAfterDelay());
    }
}

engine::Routine InstantiatePosID::CopyBoxesAfterDelay() {
    co_await engine::WaitForSeconds{CopyDelaySeconds};
    // The car may be gone after the wait, so the reference is asked again.
    if (const engine::Transform* car = carTransform.get()) {
        CopyBox(*car, "ColliderMesh/Top Body", boxColliderTop.get());
        CopyBox(*car, "ColliderMesh/TRIGGER COLLIDER", boxColliderBottom.get());
    }
}

} // namespace Zentavo::CarSystem
