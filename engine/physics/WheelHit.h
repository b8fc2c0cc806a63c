#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

// Where and how a wheel touches the ground, as its last fixed step left it.
//   force          the suspension force pushing the body up, in newtons;
//   forwardDir     the rolling direction along the ground; sidewaysDir points to the wheel's right;
//   forwardSlip    (ground speed along forwardDir - tyre surface speed) / max(|ground speed|, 1 m/s):
//                  negative while the wheel spins up under power, positive while a brake holds it back;
//   sidewaysSlip   atan2(sideways speed, max(|forward speed|, 1 m/s)) in radians: positive while the
//                  wheel slides toward its right.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;
    Vector3 sidewaysDir;
    float force = 0.0f;
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    WeakRef<Collider> colliderRef;

    // The collider under the wheel, or nullptr once it is gone.
    Collider* collider() const { return colliderRef.get(); }
};

} // namespace engine
