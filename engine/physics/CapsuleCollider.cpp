/*
 * Describes a capsule, builds its Bullet shape along the chosen axis, and tests local points
 * against it. All three steps pass direction through Axis, so they agree on an out-of-range value,
 * which becomes 1 (Y).
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace physics_detail;

namespace {

int Axis(int direction) {
    return direction < 0 || direction > 2 ? 1 : direction;
}

} // namespace

void CapsuleCollider::DescribeShape(ShapeSignature& signature) const {
    signature.kind = 3;
    signature.values = {center.x, center.y, center.z, radius, height, static_cast<float>(Axis(direction)),
                        0.0f,     0.0f};
}

void CapsuleCollider::BuildShape(ShapeBuild& build) const {
    const Vector3 s(std::fabs(build.lossyScale.x), std::fabs(build.lossyScale.y),
                    std::fabs(build.lossyScale.z));
    const int axis = Axis(direction);
    const float along = s[axis];
    // A capsule has one radius, so the larger of the two cross scales wins. Bullet's height leaves
    // out the caps: radius 0.5 and height 2 at scale (1, 2, 3) along Y give r 1.5 and cylinder 4 -
    // 3 = 1.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(std::fabs(SafeFloat(radius * across)), 1e-4f);
    const float cylinder = std::max(0.0f, std::fabs(SafeFloat(height * along)) - 2.0f * r);
    switch (axis) {
    case 0:
        build.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        break;
    case 2:
        build.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        break;
    default:
        build.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        break;
    }
    build.offset = SafeBt(Vector3::Scale(center, build.lossyScale));
}

bool CapsuleCollider::ContainsLocalPoint(Vector3 localPoint) const {
    const int axis = Axis(direction);
    const Vector3 d = localPoint - center;
    // Measures the distance to the nearest point of the inner segment. With radius 0.5 and height
    // 2 the segment reaches 0.5 each way, so a point 0.9 along the axis is 0.4 away and inside.
    const float halfSegment = std::max(0.0f, std::fabs(height) * 0.5f - std::fabs(radius));
    Vector3 closest = Vector3::zero();
    closest[axis] = std::clamp(d[axis], -halfSegment, halfSegment);
    return (d - closest).sqrMagnitude() <= radius * radius;
}

} // namespace engine
