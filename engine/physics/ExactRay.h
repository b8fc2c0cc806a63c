#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::physics_detail {

// Where a ray from..to first meets a box, sphere or capsule, worked out exactly. Bullet's own ray
// test on convex shapes stops a millimetre or so short, which is enough to tilt a car resting on its
// springs. Returns false when the shape is of another kind (known = false) or the ray misses it
// (known = true). A ray starting inside the shape meets it at fraction 0, facing back along the ray.
bool ExactRay(const btCollisionShape& shape, const btTransform& shapeWorld, const btVector3& from,
              const btVector3& to, btScalar& fraction, btVector3& normal, bool& known);

} // namespace engine::physics_detail
