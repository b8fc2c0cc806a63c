/*
 * Works out a virtual camera's view each frame, keeps its CameraState and moves its object to the
 * pose, and holds the registry of enabled cameras. UpdateCameraState runs ComputeBaseState, then
 * ApplyNoise on a copy, then Publish, which needs both the shaken and the unshaken result. The
 * pose is fed back: the next update starts from the transform and damps from the stored state.
 * OnEnable and OnDisable maintain the registry that AllEnabled reads.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A function-local static, so the list exists by the time the first camera registers, whatever the
// order of static initialisation.
std::vector<WeakRef<VirtualCamera>>& Enabled() {
    static std::vector<WeakRef<VirtualCamera>> enabled;
    return enabled;
}

// Sweeps out entries whose camera is gone as well as the one asked for, so expired references do
// not pile up.
void Forget(const VirtualCamera* camera) {
    auto& enabled = Enabled();
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                                 [camera](const WeakRef<VirtualCamera>& entry) {
                                     return entry.get() == nullptr || entry.get() == camera;
                                 }),
                  enabled.end());
}

// Starts at 1, which leaves 0 as the stamp of a camera that has not been enabled.
std::uint64_t nextActivationStamp = 1;

Quaternion AimAt(Vector3 from, Vector3 to, Quaternion fallback) {
    const Vector3 direction = to - from;
    // A squared length, so the limit is a distance of 0.00001; nearer than that the direction is
    // too short to give a rotation.
    if (direction.sqrMagnitude() < 1e-10f) {
        return fallback;
    }
    return Quaternion::LookRotation(direction);
}

} // namespace

VirtualCamera::~VirtualCamera() {
    Forget(this);
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
    const CameraState unshaken = ComputeBaseState(deltaTime);
    CameraState shaken = unshaken;
    ApplyNoise(shaken);
    Publish(shaken, unshaken);
}

CameraState VirtualCamera::ComputeBaseState(float deltaTime) {
    Transform* own = transform();
    CameraState result;
    result.lens = lens;
    result.position = own->position();
    result.rotation = own->rotation();
    Transform* followTarget = Follow();
    Transform* lookAtTarget = LookAt();

    // An orbit decides the whole pose: it returns before the follow offset and look-at parts are
    // considered. Without a follow target it only turns the camera where it stands.
    if (orbit) {
        orbit->horizontalAxis.Update(deltaTime);
        orbit->verticalAxis.Update(deltaTime);
        result.rotation = Quaternion::Euler(orbit->verticalAxis.Value, orbit->horizontalAxis.Value, 0.0f);
        if (followTarget != nullptr) {
            // Stepping back along the view direction keeps the target centred: with both axes at 0
            // and a radius of 5, the camera sits 5 units behind the target on z.
            result.position =
                followTarget->position() + result.rotation * Vector3(0.0f, 0.0f, -orbit->radius);
        }
        return result;
    }

    if (followOffset && followTarget != nullptr) {
        const Vector3 offset = followOffset->worldSpace
                                   ? followOffset->followOffset
                                   : followTarget->rotation() * followOffset->followOffset;
        const Vector3 wanted = followTarget->position() + offset;
        // The distance still to go shrinks exponentially, so the result hardly depends on frame
        // rate: exp(-4.6) is about 0.01, so after `damping` seconds some 1% is left. The first
        // update after enabling has no valid previous position and goes straight to the wanted
        // one.
        if (followOffset->damping > 0.0f && placed && deltaTime > 0.0f) {
            const float keep = std::exp(-deltaTime * 4.6f / followOffset->damping);
            result.position = wanted + (state.position - wanted) * keep;
        } else {
            result.position = wanted;
        }
    }
    if (lookAtTarget != nullptr) {
        result.rotation = AimAt(result.position, lookAtTarget->position(), result.rotation);
    }
    return result;
}

void VirtualCamera::ApplyNoise(CameraState& result) const {
    // A zero frequency must stop here too: the waves would freeze at their phase offsets and leave
    // a constant tilt, for pitch 0.5 * sin(1.3), about 0.48 of the amplitude.
    if (!noise || noise->amplitudeGain == 0.0f || noise->frequencyGain == 0.0f) {
        return;
    }
    // Two incommensurate waves per axis so the shake never settles into a visible loop.
    const float t = Time::time * noise->frequencyGain * 2.0f * Mathf::PI;
    const float pitch = (std::sin(t) + 0.5f * std::sin(t * 2.31f + 1.3f)) * noise->pitchAmplitude;
    const float yaw = (std::sin(t * 0.87f + 0.7f) + 0.5f * std::sin(t * 1.93f + 2.1f)) * noise->yawAmplitude;
    result.rotation =
        result.rotation * Quaternion::Euler(pitch * noise->amplitudeGain, yaw * noise->amplitudeGain, 0.0f);
}

void VirtualCamera::Publish(const CameraState& result, const CameraState& unshaken) {
    state = result;
    placed = true;
    // The transform gets the unshaken pose because ComputeBaseState reads it back next frame;
    // shake written here would add up from frame to frame.
    transform()->SetPositionAndRotation(unshaken.position, unshaken.rotation);
}

VirtualCamera* VirtualCamera::DeepestLiveCamera() {
    VirtualCamera* camera = this;
    while (VirtualCamera* child = camera->LiveChild()) {
        camera = child;
    }
    return camera;
}

// Looks at the immediate parent only, so a rig further up the hierarchy does not count.
VirtualCamera* VirtualCamera::ParentRig() const {
    Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return nullptr;
    }
    for (VirtualCamera* candidate : parent->gameObject()->GetComponents<VirtualCamera>()) {
        if (candidate->IsRig()) {
            return candidate;
        }
    }
    return nullptr;
}

std::vector<VirtualCamera*> VirtualCamera::AllEnabled() {
    std::vector<VirtualCamera*> cameras;
    for (const auto& entry : Enabled()) {
        if (VirtualCamera* camera = entry.get(); camera != nullptr && camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

void VirtualCamera::OnEnable() {
    // Removing any earlier entry first prevents duplicates and moves a camera that is enabled
    // again to the end of the order.
    Forget(this);
    Enabled().emplace_back(this);
    activationStamp = nextActivationStamp++;
    // Makes the next update ignore the state left from before, so damping does not glide in from
    // an old position.
    placed = false;
}

void VirtualCamera::OnDisable() {
    Forget(this);
}

std::vector<VirtualCamera*> VirtualCamera::DirectChildCameras() const {
    std::vector<VirtualCamera*> children;
    Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        if (auto* camera = own->GetChild(i)->gameObject()->GetComponent<VirtualCamera>()) {
            children.push_back(camera);
        }
    }
    return children;
}

} // namespace engine
