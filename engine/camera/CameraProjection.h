#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// A half line in world space.
struct CameraRay {
    Vector3 origin;
    Vector3 direction;

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Conversions between world space and a camera's view. Viewport points run from (0, 0) at the
// bottom left to (1, 1) at the top right; screen points are the same in pixels of the camera's
// target (or of the screen). The z of a viewport or screen point is the distance in front of the
// camera along its forward axis.
class CameraProjection {
public:
    static Vector3 WorldToViewportPoint(const Camera& camera, Vector3 worldPoint);
    static Vector3 ViewportToWorldPoint(const Camera& camera, Vector3 viewportPoint);
    static Vector3 WorldToScreenPoint(const Camera& camera, Vector3 worldPoint);
    static Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screenPoint);
    static Vector3 ScreenToViewportPoint(const Camera& camera, Vector3 screenPoint);
    static Vector3 ViewportToScreenPoint(const Camera& camera, Vector3 viewportPoint);
    // From the near plane through the point; the direction has unit length.
    static CameraRay ViewportPointToRay(const Camera& camera, Vector2 viewportPoint);
    static CameraRay ScreenPointToRay(const Camera& camera, Vector2 screenPoint);

    // Size in pixels of what the camera draws into.
    static Vector2 PixelSize(const Camera& camera);
};

} // namespace engine
