#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a virtual camera asks of the real camera: its lens.
struct LensSettings {
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000.0f;
};

// A camera pose with its lens: the result of one virtual camera, or of a blend between several.
struct CameraState {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
    LensSettings lens;

    // From a towards b; t is clamped to [0, 1].
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
        const float k = Mathf::Clamp01(t);
        CameraState mixed;
        mixed.position = a.position + (b.position - a.position) * k;
        mixed.rotation = Quaternion::Slerp(a.rotation, b.rotation, k);
        mixed.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, k);
        mixed.lens.nearClipPlane = Mathf::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, k);
        mixed.lens.farClipPlane = Mathf::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, k);
        return mixed;
    }
};

} // namespace engine
