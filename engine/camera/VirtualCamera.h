#pragma once

#include "engine/camera/CameraFollowOffset.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/CameraOrbit.h"
#include "engine/camera/CameraState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <optional>
#include <vector>

// The camera rig: virtual cameras that each work out a view, and a brain on the real camera that
// shows the best of them.
//
// Rules of use:
//   - A VirtualCamera works out a pose and a lens (its CameraState) from its follow and look-at
//     targets and its optional parts (follow offset, orbit, noise). It only computes while a brain
//     or a rig above it uses it; its own transform is moved to the pose it computed.
//   - Rigs (StateDrivenCamera, MixingCamera) own the virtual cameras on their direct child objects
//     and choose or mix among them; a camera under a rig never competes on its own.
//   - A CameraBrain on the object of the real Camera shows the enabled top-level camera with the
//     highest priority (the one enabled last among equals), unless a director has put a camera
//     over it, and blends when that changes. It raises cameraLive for each camera that goes live,
//     rigs' children included, and cameraChanged when the deepest live camera changes.
//   - CameraSystem::Install (done by EngineModules) updates directors in Update and brains after
//     every LateUpdate; a brain set to Manual waits for ManualUpdate instead.

namespace engine {

// A view the brain can show: a pose and a lens worked out every frame it is used.
class VirtualCamera : public Behaviour {
public:
    VirtualCamera() = default;
    VirtualCamera(const VirtualCamera& other) = default;
    ~VirtualCamera() override;

    int priority = 10;
    LensSettings lens;

    Transform* Follow() const { return follow.get(); }
    void SetFollow(Transform* target) { follow = target; }
    Transform* LookAt() const { return lookAt.get(); }
    void SetLookAt(Transform* target) { lookAt = target; }

    // The optional parts; the Add calls replace a part already there.
    CameraFollowOffset& AddFollowOffset() { return followOffset.emplace(); }
    CameraFollowOffset* FollowOffset() { return followOffset ? &*followOffset : nullptr; }
    CameraOrbit& AddOrbit() { return orbit.emplace(); }
    CameraOrbit* Orbit() { return orbit ? &*orbit : nullptr; }
    const CameraOrbit* Orbit() const { return orbit ? &*orbit : nullptr; }
    CameraNoise& AddNoise() { return noise.emplace(); }
    CameraNoise* Noise() { return noise ? &*noise : nullptr; }

    // The result of the last update.
    const CameraState& State() const { return state; }
    // Works out this frame's view; rigs also update the children they use.
    virtual void UpdateCameraState(float deltaTime);

    // Rigs answer with the child they show most of; plain cameras have none.
    virtual VirtualCamera* LiveChild() const { return nullptr; }
    virtual bool IsRig() const { return false; }
    // Following live children down to a camera that has none.
    VirtualCamera* DeepestLiveCamera();
    // The rig on the parent object that owns this camera, or nullptr for a top-level camera.
    VirtualCamera* ParentRig() const;

    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<VirtualCamera*> AllEnabled();
    // Rises each time a camera is enabled; among equal priorities the latest wins.
    std::uint64_t ActivationStamp() const { return activationStamp; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The virtual cameras on this object's direct children, in sibling order (what a rig blends).
    std::vector<VirtualCamera*> DirectChildCameras() const;
    // The pose from the body and aim parts, before noise.
    CameraState ComputeBaseState(float deltaTime);
    void ApplyNoise(CameraState& result) const;
    // Stores the result and moves this object to the pose (noise left out).
    void Publish(const CameraState& result, const CameraState& unshaken);
    // Stores a rig's result; a rig stays where it is, or its children would move with it.
    void PublishRigState(const CameraState& result) { state = result; }

private:
    WeakRef<Transform> follow;
    WeakRef<Transform> lookAt;
    std::optional<CameraFollowOffset> followOffset;
    std::optional<CameraOrbit> orbit;
    std::optional<CameraNoise> noise;
    CameraState state;
    std::uint64_t activationStamp = 0;
    bool placed = false;
};

} // namespace engine
