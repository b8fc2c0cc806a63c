#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around center along one local axis (direction 0 = X, 1 = Y, 2 = Z). height is the whole
// length, end caps included; a height below twice the radius gives a sphere.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider() = default;

    Vector3 center = Vector3::zero();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

protected:
    void DescribeShape(physics_detail::ShapeSignature& signature) const override;
    void BuildShape(physics_detail::ShapeBuild& build) const override;
    bool ContainsLocalPoint(Vector3 localPoint) const override;
};

} // namespace engine
