/*
 * Each update picks a virtual camera, tells the blender if it changed, puts the blended view on
 * the object and its Camera, and then raises events. Director overrides are tried before
 * priorities. The last output and the live chain carry over between updates, because a switch
 * blends from that output and the events come from comparing the new chain with the old one.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

std::vector<WeakRef<CameraBrain>>& Enabled() {
    static std::vector<WeakRef<CameraBrain>> enabled;
    return enabled;
}

void Forget(const CameraBrain* brain) {
    auto& enabled = Enabled();
    enabled.erase(std::remove_if(enabled.begin(), enabled.end(),
                                 [brain](const WeakRef<CameraBrain>& entry) {
                                     return entry.get() == nullptr || entry.get() == brain;
                                 }),
                  enabled.end());
}

} // namespace

// Only the settings are copied; overrides, blend, output and event subscribers stay with the
// original.
CameraBrain::CameraBrain(const CameraBrain& other)
    : Behaviour(other), updateMethod(other.updateMethod), ignoreTimeScale(other.ignoreTimeScale),
      defaultBlend(other.defaultBlend) {}

CameraBrain::~CameraBrain() {
    Forget(this);
}

VirtualCamera* CameraBrain::LiveCamera() const {
    VirtualCamera* active = blender.Current();
    return active != nullptr ? active->DeepestLiveCamera() : nullptr;
}

void CameraBrain::SetCameraOverride(const void* owner, VirtualCamera* camera, CameraBlendDefinition blend) {
    // Dropping the old entry keeps one per owner and puts the new one last, where ChooseCamera
    // looks first. With a null camera this is just a release.
    ReleaseCameraOverride(owner);
    if (camera != nullptr) {
        overrides.push_back({owner, camera, blend});
    }
}

void CameraBrain::ReleaseCameraOverride(const void* owner) {
    std::erase_if(overrides, [owner](const Override& entry) { return entry.owner == owner; });
}

void CameraBrain::ManualUpdate() {
    UpdateBrain(ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime);
}

VirtualCamera* CameraBrain::ChooseCamera(CameraBlendDefinition& blend) const {
    blend = defaultBlend;
    for (auto entry = overrides.rbegin(); entry != overrides.rend(); ++entry) {
        VirtualCamera* camera = entry->camera.get();
        // An override whose camera is gone or disabled is passed over but kept, so it takes effect
        // again if that camera is enabled later.
        if (camera != nullptr && camera->isActiveAndEnabled()) {
            blend = entry->blend;
            return camera;
        }
    }
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::AllEnabled()) {
        // A camera inside a rig is not a candidate of its own; it goes live through its rig.
        if (camera->ParentRig() != nullptr) {
            continue;
        }
        // With priorities 5, 10 and 10, the choice is the 10 with the higher activation stamp.
        if (best == nullptr || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->ActivationStamp() > best->ActivationStamp())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::UpdateBrain(float deltaTime) {
    CameraBlendDefinition blend;
    VirtualCamera* desired = ChooseCamera(blend);
    if (desired != blender.Current()) {
        // The output still holds the view of the previous update, so the blend leaves from what
        // was on screen.
        blender.Switch(desired, blend, output);
    }
    if (const auto view = blender.Update(deltaTime)) {
        output = view;
        Apply(*view);
    }
    RaiseLiveChanges();
}

void CameraBrain::Apply(const CameraState& view) {
    transform()->SetPositionAndRotation(view.position, view.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = view.lens.fieldOfView;
        camera->nearClipPlane = view.lens.nearClipPlane;
        camera->farClipPlane = view.lens.farClipPlane;
    }
}

void CameraBrain::RaiseLiveChanges() {
    std::vector<WeakRef<VirtualCamera>> chain;
    for (VirtualCamera* camera = blender.Current(); camera != nullptr; camera = camera->LiveChild()) {
        chain.emplace_back(camera);
    }
    VirtualCamera* oldDeepest = liveChain.empty() ? nullptr : liveChain.back().get();
    // The new chain is stored before any event goes out, and the loop walks local copies, so a
    // handler that updates the brain again can't change the lists under it.
    const std::vector<WeakRef<VirtualCamera>> previous = std::exchange(liveChain, chain);

    for (std::size_t level = 0; level < chain.size(); ++level) {
        VirtualCamera* now = chain[level].get();
        VirtualCamera* before = level < previous.size() ? previous[level].get() : nullptr;
        // When the chain goes from rig A with child B to rig A with child C, level 0 is unchanged
        // and level 1 raises (C, B); cameraChanged then raises (C, B) once.
        if (now != before) {
            cameraLive.Raise(now, before);
        }
    }
    VirtualCamera* newDeepest = chain.empty() ? nullptr : chain.back().get();
    if (newDeepest != nullptr && newDeepest != oldDeepest) {
        cameraChanged.Raise(newDeepest, oldDeepest);
    }
}

std::vector<CameraBrain*> CameraBrain::AllEnabled() {
    std::vector<CameraBrain*> brains;
    for (const auto& entry : Enabled()) {
        if (CameraBrain* brain = entry.get(); brain != nullptr && brain->isActiveAndEnabled()) {
            brains.push_back(brain);
        }
    }
    return brains;
}

void CameraBrain::OnEnable() {
    // Removing it first avoids a duplicate and puts the brain at the end, which keeps the list in
    // enabling order.
    Forget(this);
    Enabled().emplace_back(this);
}

void CameraBrain::OnDisable() {
    Forget(this);
}

} // namespace engine
