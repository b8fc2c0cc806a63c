/*
 * Describes a box by its centre and size, builds the scaled Bullet shape, and tests points in
 * unscaled local space.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"

#include <cmath>

namespace engine {

using namespace physics_detail;

void BoxCollider::DescribeShape(ShapeSignature& signature) const {
    signature.kind = 1;
    signature.values = {center.x, center.y, center.z, size.x, size.y, size.z, 0.0f, 0.0f};
}

void BoxCollider::BuildShape(ShapeBuild& build) const {
    const Vector3 s = build.lossyScale;
    // Bullet takes half extents, which must be positive, so a mirrored scale loses its sign: size
    // 2 at scale -3 gives 3. The offset below keeps the sign, so the centre is still mirrored.
    const btVector3 half(std::fabs(SafeFloat(size.x * s.x)) * 0.5f, std::fabs(SafeFloat(size.y * s.y)) * 0.5f,
                         std::fabs(SafeFloat(size.z * s.z)) * 0.5f);
    // A flat box still needs some thickness for Bullet to collide with it.
    const btScalar minimum = 1e-4f;
    build.shape = std::make_unique<btBoxShape>(
        btVector3(std::max(half.x(), minimum), std::max(half.y(), minimum), std::max(half.z(), minimum)));
    build.offset = SafeBt(Vector3::Scale(center, s));
}

bool BoxCollider::ContainsLocalPoint(Vector3 localPoint) const {
    const Vector3 d = localPoint - center;
    // Points exactly on a face count as inside.
    return std::fabs(d.x) <= std::fabs(size.x) * 0.5f && std::fabs(d.y) <= std::fabs(size.y) * 0.5f &&
           std::fabs(d.z) <= std::fabs(size.z) * 0.5f;
}

} // namespace engine
