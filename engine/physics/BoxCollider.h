#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around center, both in the object's local space.
class BoxCollider : public Collider {
public:
    BoxCollider() = default;

    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::one();

protected:
    void DescribeShape(physics_detail::ShapeSignature& signature) const override;
    void BuildShape(physics_detail::ShapeBuild& build) const override;
    bool ContainsLocalPoint(Vector3 localPoint) const override;
};

} // namespace engine
