#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <cmath>

// Conversions between the game's math types and Bullet's, for the physics sources only.
//
// Bullet takes the game's numbers unchanged: its cross product and quaternion formulas are the
// game's, so a left-handed world stays left-handed inside it. The Safe* forms are the gate every value
// passes on its way into Bullet: anything not finite becomes zero (or identity), so one bad number from
// game code never turns the whole simulation into NaN.

namespace engine::physics_detail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 ToVector3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion ToQuaternion(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

inline bool IsFinite(float f) {
    return std::isfinite(f);
}
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsFinite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

inline float SafeFloat(float f, float fallback = 0.0f) {
    return std::isfinite(f) ? f : fallback;
}
inline btVector3 SafeBt(Vector3 v) {
    return IsFinite(v) ? ToBt(v) : btVector3(0, 0, 0);
}
// A unit quaternion; identity for one that is not finite or has no length.
inline btQuaternion SafeBt(Quaternion q) {
    if (!IsFinite(q))
        return btQuaternion::getIdentity();
    const float length2 = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (!(length2 > 1e-12f))
        return btQuaternion::getIdentity();
    const float inverse = 1.0f / std::sqrt(length2);
    return {q.x * inverse, q.y * inverse, q.z * inverse, q.w * inverse};
}
inline btTransform SafeTransform(Vector3 position, Quaternion rotation) {
    return btTransform(SafeBt(rotation), SafeBt(position));
}

} // namespace engine::physics_detail
