#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around center; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;

    Vector3 center = Vector3::zero();
    float radius = 0.5f;

protected:
    void DescribeShape(physics_detail::ShapeSignature& signature) const override;
    void BuildShape(physics_detail::ShapeBuild& build) const override;
    bool ContainsLocalPoint(Vector3 localPoint) const override;
};

} // namespace engine
