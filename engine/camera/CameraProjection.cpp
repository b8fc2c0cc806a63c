/*
 * Points pass through the camera's own frame on their way between world and viewport, where the
 * half extent of the view scales them to the 0 to 1 range. Screen conversions are the viewport
 * ones scaled by the pixel size, and rays are built from points converted back to the world.
 * Nothing is cached, so each call uses the camera's pose, lens and target as they are at that
 * moment.
 */
#include "engine/camera/CameraProjection.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {

// Half the width and height of the view at one unit of distance (perspective) or in all
// (orthographic).
Vector2 HalfExtent(const Camera& camera) {
    // The orthographic size is already half a height, while the field of view is a full angle and
    // has to be halved: 60 degrees gives tan(30), about 0.577.
    const float halfHeight =
        camera.orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * camera.aspect(), halfHeight};
}

} // namespace

Vector2 CameraProjection::PixelSize(const Camera& camera) {
    if (const auto& target = camera.targetTexture()) {
        return {static_cast<float>(target->width()), static_cast<float>(target->height())};
    }
    return {static_cast<float>(Graphics::backend().screenWidth()),
            static_cast<float>(Graphics::backend().screenHeight())};
}

Vector3 CameraProjection::WorldToViewportPoint(const Camera& camera, Vector3 worldPoint) {
    const Transform* view = camera.transform();
    const Vector3 local = Quaternion::Inverse(view->rotation()) * (worldPoint - view->position());
    const Vector2 half = HalfExtent(camera);
    // Perspective extents grow with depth, so they are scaled by z; an orthographic view is
    // equally wide at every depth.
    const float scale = camera.orthographic ? 1.0f : local.z;
    // A perspective point level with the camera (z 0) has no projection, and an empty extent would
    // divide by zero, so both give the centre of the view. Points behind the camera pass this
    // check and come out mirrored with a negative z, so callers have to look at z.
    if (scale == 0.0f || half.x == 0.0f || half.y == 0.0f) {
        return {0.5f, 0.5f, local.z};
    }
    // With a half width of 1, a perspective point at x 2 and z 4 gives 2 / 4 = 0.5, which maps to
    // viewport x 0.75.
    return {(local.x / (scale * half.x) + 1.0f) * 0.5f, (local.y / (scale * half.y) + 1.0f) * 0.5f, local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(const Camera& camera, Vector3 viewportPoint) {
    const Transform* view = camera.transform();
    const Vector2 half = HalfExtent(camera);
    // In perspective a z of 0 collapses every viewport point onto the camera's position, so
    // callers must pass a real depth.
    const float scale = camera.orthographic ? 1.0f : viewportPoint.z;
    const Vector3 local((viewportPoint.x * 2.0f - 1.0f) * half.x * scale,
                        (viewportPoint.y * 2.0f - 1.0f) * half.y * scale, viewportPoint.z);
    return view->position() + view->rotation() * local;
}

Vector3 CameraProjection::ScreenToViewportPoint(const Camera& camera, Vector3 screenPoint) {
    const Vector2 size = PixelSize(camera);
    return {size.x > 0.0f ? screenPoint.x / size.x : 0.0f, size.y > 0.0f ? screenPoint.y / size.y : 0.0f,
            screenPoint.z};
}

Vector3 CameraProjection::ViewportToScreenPoint(const Camera& camera, Vector3 viewportPoint) {
    const Vector2 size = PixelSize(camera);
    return {viewportPoint.x * size.x, viewportPoint.y * size.y, viewportPoint.z};
}

Vector3 CameraProjection::WorldToScreenPoint(const Camera& camera, Vector3 worldPoint) {
    return ViewportToScreenPoint(camera, WorldToViewportPoint(camera, worldPoint));
}

Vector3 CameraProjection::ScreenToWorldPoint(const Camera& camera, Vector3 screenPoint) {
    return ViewportToWorldPoint(camera, ScreenToViewportPoint(camera, screenPoint));
}

CameraRay CameraProjection::ViewportPointToRay(const Camera& camera, Vector2 viewportPoint) {
    const Vector3 nearPoint =
        ViewportToWorldPoint(camera, Vector3(viewportPoint.x, viewportPoint.y, camera.nearClipPlane));
    if (camera.orthographic) {
        return {nearPoint, camera.transform()->forward()};
    }
    // Any second depth gives the same line through the view; one unit past the near plane keeps
    // the difference from being zero when it is normalized.
    const Vector3 farPoint =
        ViewportToWorldPoint(camera, Vector3(viewportPoint.x, viewportPoint.y, 1.0f + camera.nearClipPlane));
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

CameraRay CameraProjection::ScreenPointToRay(const Camera& camera, Vector2 screenPoint) {
    // The depth passed here is dropped, since the ray picks its own depths.
    const Vector3 viewport = ScreenToViewportPoint(camera, Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return ViewportPointToRay(camera, Vector2(viewport.x, viewport.y));
}

} // namespace engine
