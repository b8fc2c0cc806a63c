/*
 * Solves a ray against a box, sphere or capsule in the shape's own frame. ExactRay brings the
 * segment into that frame, picks the solver by shape type and turns the resulting normal back to
 * world space. Distances are fractions of the segment, 0 at its start and 1 at its end, so
 * directions stay unnormalised and a hit beyond 1 is a miss.
 */
#include "engine/physics/ExactRay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

// Clips the ray against three pairs of parallel faces: enter is the latest entry, leave the
// earliest exit, and the ray misses once enter passes leave. With half extents 1, o = (-3,0,0) and
// d = (4,0,0), x gives 0.5 and 1, so t is 0.5 and the normal is -x.
bool RayBox(const btVector3& half, const btVector3& o, const btVector3& d, btScalar& t, btVector3& n) {
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, and dividing by d[i] would blow up; it
        // misses unless it starts between them.
        if (std::fabs(d[i]) < 1e-12f) {
            if (std::fabs(o[i]) > half[i])
                return false;
            continue;
        }
        btScalar t1 = (-half[i] - o[i]) / d[i];
        btScalar t2 = (half[i] - o[i]) / d[i];
        btScalar faceSign = -1;
        // A ray going down the axis meets the positive face first, so the normal's sign flips with
        // the swap.
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1;
        }
        if (t1 > enter) {
            enter = t1;
            axis = i;
            side = faceSign;
        }
        leave = std::min(leave, t2);
        if (enter > leave)
            return false;
    }
    if (leave < 0 || enter > 1)
        return false;
    // The box is not behind the ray at this point, so a negative entry means that the ray starts
    // inside.
    if (enter < 0 || axis < 0) {
        t = 0;
        n = -d.normalized();
        return true;
    }
    t = enter;
    n.setZero();
    n[axis] = side;
    return true;
}

bool RaySphere(const btVector3& centre, btScalar radius, const btVector3& o, const btVector3& d, btScalar& t,
               btVector3& n) {
    const btVector3 rel = o - centre;
    // Not positive when the start is inside or on the sphere. Past this check c is positive, so
    // both roots share a sign and the smaller one is the first touch.
    const btScalar c = rel.length2() - radius * radius;
    if (c <= 0) {
        t = 0;
        n = -d.normalized();
        return true;
    }
    const btScalar a = d.length2();
    const btScalar b = rel.dot(d);
    const btScalar disc = b * b - a * c;
    // A zero-length ray would divide by zero below.
    if (disc < 0 || a <= 0)
        return false;
    // Radius 1, rel = (-3,0,0) and d = (4,0,0) give a = 16, b = -12, c = 8 and disc = 16, so hit
    // is (12 - 4) / 16 = 0.5.
    const btScalar hit = (-b - std::sqrt(disc)) / a;
    if (hit < 0 || hit > 1)
        return false;
    t = hit;
    n = (rel + d * hit) / radius;
    return true;
}

bool RayCapsule(int axis, btScalar halfHeight, btScalar radius, const btVector3& o, const btVector3& d,
                btScalar& t, btVector3& n) {
    // Inside: closer to the core segment than the radius.
    btVector3 onSegment(0, 0, 0);
    onSegment[axis] = std::clamp(o[axis], -halfHeight, halfHeight);
    if ((o - onSegment).length2() <= radius * radius) {
        t = 0;
        n = -d.normalized();
        return true;
    }
    bool found = false;
    // Larger than any fraction accepted below, so the first hit found always replaces it.
    btScalar best = 2;
    btVector3 bestNormal(0, 1, 0);
    btVector3 op = o;
    btVector3 dp = d;
    // Without the axis component the side wall becomes a circle around the origin. A ray along the
    // axis leaves nothing to solve and can only meet the caps.
    op[axis] = 0;
    dp[axis] = 0;
    const btScalar a = dp.length2();
    if (a > 1e-12f) {
        const btScalar b = op.dot(dp);
        const btScalar c = op.length2() - radius * radius;
        const btScalar disc = b * b - a * c;
        if (disc >= 0) {
            const btScalar hit = (-b - std::sqrt(disc)) / a;
            const btScalar along = o[axis] + d[axis] * hit;
            // The wall ends at the cap centres; beyond them the infinite cylinder is not part of
            // the capsule.
            if (hit >= 0 && hit <= 1 && std::fabs(along) <= halfHeight) {
                found = true;
                best = hit;
                bestNormal = (op + dp * hit) / radius;
            }
        }
    }
    // Whole spheres can stand for the caps: their inner halves lie within the capsule, so a ray
    // from outside meets the real surface no later.
    for (const btScalar end : {-halfHeight, halfHeight}) {
        btVector3 centre(0, 0, 0);
        centre[axis] = end;
        btScalar hit;
        btVector3 normal;
        if (RaySphere(centre, radius, o, d, hit, normal) && hit < best) {
            found = true;
            best = hit;
            bestNormal = normal;
        }
    }
    if (!found)
        return false;
    t = best;
    n = bestNormal;
    return true;
}

} // namespace

bool ExactRay(const btCollisionShape& shape, const btTransform& shapeWorld, const btVector3& from,
              const btVector3& to, btScalar& fraction, btVector3& normal, bool& known) {
    known = true;
    const btTransform inverse = shapeWorld.inverse();
    const btVector3 o = inverse * from;
    const btVector3 d = inverse.getBasis() * (to - from);
    btScalar t = 0;
    btVector3 n(0, 1, 0);
    bool hit;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        hit = RayBox(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), o, d, t, n);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = RaySphere(btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), o, d, t, n);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        hit = RayCapsule(capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), o, d, t, n);
        break;
    }
    default:
        known = false;
        return false;
    }
    if (!hit)
        return false;
    // The outputs are written on a hit only; after a miss the caller's fraction and normal keep
    // their values.
    fraction = t;
    normal = shapeWorld.getBasis() * n;
    return true;
}

} // namespace engine::physics_detail
