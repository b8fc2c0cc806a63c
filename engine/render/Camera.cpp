/*
 * Keeps the list of enabled cameras and works out the matrices they draw with. OnEnable adds a
 * camera to one static list, and OnDisable or the destructor takes it out; main and allCameras
 * walk that list in the order of enabling. Nothing here locks it, so these calls belong on one
 * thread.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<WeakRef<Camera>>& Live() {
    static std::vector<WeakRef<Camera>> live;
    return live;
}

void Forget(const Camera* camera) {
    auto& live = Live();
    // Also sweeps out entries whose camera is gone, so dead references do not pile up.
    live.erase(std::remove_if(live.begin(), live.end(),
                              [camera](const WeakRef<Camera>& entry) {
                                  return entry.get() == nullptr || entry.get() == camera;
                              }),
               live.end());
}

} // namespace

Camera::~Camera() {
    // Covers a camera destroyed without a call to OnDisable.
    Forget(this);
}

float Camera::aspect() const {
    const float width =
        target ? static_cast<float>(target->width()) : static_cast<float>(Graphics::backend().screenWidth());
    const float height = target ? static_cast<float>(target->height())
                                : static_cast<float>(Graphics::backend().screenHeight());
    // A height of zero gives 1 instead of a division by zero; 1920 by 1080 gives about 1.78.
    return height > 0.0f ? width / height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The scale is applied after the move to local space and flips z: a point at local z 5 ends at
    // -5.
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * transform()->worldToLocalMatrix();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the height, so size 5 at aspect 2 shows an area 20 wide and 10
        // high.
        const float halfWidth = orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                                farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

void Camera::Render() {
    RenderPipeline::RenderCamera(*this);
}

Camera* Camera::main() {
    for (const auto& entry : Live()) {
        Camera* camera = entry.get();
        if (camera != nullptr && camera->isActiveAndEnabled() &&
            camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (const auto& entry : Live()) {
        if (Camera* camera = entry.get(); camera != nullptr && camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

void Camera::OnEnable() {
    // Enabling twice still leaves one entry, now at the end of the order.
    Forget(this);
    Live().emplace_back(this);
}

void Camera::OnDisable() {
    Forget(this);
}

} // namespace engine
