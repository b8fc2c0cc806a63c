/*
 * Turns a sphere's local center and radius into a Bullet shape with a scaled offset, and tests
 * points in unscaled local space.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_detail;

void SphereCollider::DescribeShape(ShapeSignature& signature) const {
    signature.kind = 2;
    signature.values = {center.x, center.y, center.z, radius, 0.0f, 0.0f, 0.0f, 0.0f};
}

void SphereCollider::BuildShape(ShapeBuild& build) const {
    const Vector3 s = build.lossyScale;
    // Absolute values make a mirrored axis count by its size: scale (1, -3, 2) gives 3, so radius
    // 0.5 becomes 1.5.
    const float largest = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    const float scaled = std::fabs(SafeFloat(radius * largest));
    // A zero radius or scale still yields a sphere, of radius 1e-4.
    build.shape = std::make_unique<btSphereShape>(std::max(scaled, 1e-4f));
    build.offset = SafeBt(Vector3::Scale(center, s));
}

bool SphereCollider::ContainsLocalPoint(Vector3 localPoint) const {
    return (localPoint - center).sqrMagnitude() <= radius * radius;
}

} // namespace engine
