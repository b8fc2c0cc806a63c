/*
 * Two axes place the camera: the Y axis picks a height and radius between the rings, and the X
 * axis swings that offset around the follow target. UpdateCameraState moves the axes first, then
 * places, aims and publishes the pose. Without a follow target the base class does the update.
 */
#include "engine/camera/FreeLookCamera.h"

#include "engine/math/Mathf.h"

namespace engine {

FreeLookCamera::FreeLookCamera() {
    xAxis.inputAxisName = "Mouse X";
    yAxis.inputAxisName = "Mouse Y";
    yAxis.minValue = 0.0f;
    yAxis.maxValue = 1.0f;
    yAxis.wrap = false;
    yAxis.maxSpeed = 2.0f;
    yAxis.Value = 0.5f;
}

FreeLookCamera::Ring FreeLookCamera::RingAt(float y) const {
    const Ring& top = orbits[0];
    const Ring& middle = orbits[1];
    const Ring& bottom = orbits[2];
    // Each half of the range is stretched to 0 to 1. With the default rings, y 0.75 gives t 0.5,
    // so height 3.5 and radius 2.375.
    if (y >= 0.5f) {
        const float t = (y - 0.5f) * 2.0f;
        return {Mathf::Lerp(middle.height, top.height, t), Mathf::Lerp(middle.radius, top.radius, t)};
    }
    const float t = y * 2.0f;
    return {Mathf::Lerp(bottom.height, middle.height, t), Mathf::Lerp(bottom.radius, middle.radius, t)};
}

void FreeLookCamera::UpdateCameraState(float deltaTime) {
    xAxis.Update(deltaTime);
    yAxis.Update(deltaTime);
    Transform* followTarget = Follow();
    if (followTarget == nullptr) {
        VirtualCamera::UpdateCameraState(deltaTime);
        return;
    }
    const Ring ring = RingAt(yAxis.Value);
    CameraState result;
    result.lens = lens;
    // The swing is about the world's up axis and ignores the target's own rotation; at X 0 the
    // camera sits on the negative z side.
    result.position = followTarget->position() +
                      Quaternion::Euler(0.0f, xAxis.Value, 0.0f) * Vector3(0.0f, ring.height, -ring.radius);
    const Transform* aim = LookAt() != nullptr ? LookAt() : followTarget;
    const Vector3 direction = aim->position() - result.position;
    // A camera practically on top of its aim has no direction to look in, so it keeps the
    // transform's rotation.
    result.rotation =
        direction.sqrMagnitude() > 1e-10f ? Quaternion::LookRotation(direction) : transform()->rotation();
    const CameraState unshaken = result;
    ApplyNoise(result);
    Publish(result, unshaken);
}

} // namespace engine
