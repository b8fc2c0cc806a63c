#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace Zentavo::CarSystem {

// One parking spot of the garage. Its name is its index and the camera state that films it; the
// car placed on it lends the spot the shape of its collision boxes, so a tap on the car hits the
// spot.
class InstantiatePosID : public engine::MonoBehaviour {
public:
    InstantiatePosID() = default;
    InstantiatePosID(const InstantiatePosID& other) = default;

    engine::WeakRef<engine::BoxCollider> boxColliderBottom;
    engine::WeakRef<engine::BoxCollider> boxColliderTop;
    std::string instantiatePosIndexName;

    const std::string& InstantiatedCarID() const { return instantiatedCarID; }
    void SetInstantiatedCarID(std::string id) { instantiatedCarID = std::move(id); }
    engine::Transform* CarTransform() const { return carTransform.get(); }
    // Also copies the car's boxes onto the spot, a second later.
    void SetCarTransform(engine::Transform* car);
    void SetBoxColliderScaleToCarColliders();

private:
    engine::Routine CopyBoxesAfterDelay();

    std::string instantiatedCarID;
    engine::WeakRef<engine::Transform> carTransform;
};

} // namespace Zentavo::CarSystem
