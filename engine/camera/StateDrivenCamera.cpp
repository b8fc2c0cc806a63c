/*
 * The animator's state selects a child, and the blender turns a change of selection into a
 * transition. Each update compares the choice with the blender's current camera, switches if they
 * differ, and publishes what the blender gives. That output is kept to be handed over at the next
 * switch.
 */
#include "engine/camera/StateDrivenCamera.h"

#include "engine/core/GameObject.h"

namespace engine {

std::vector<VirtualCamera*> StateDrivenCamera::ChildCameras() const {
    return DirectChildCameras();
}

CameraStateAnimator* StateDrivenCamera::Animator() const {
    if (CameraStateAnimator* set = animatedTarget.get()) {
        return set;
    }
    return GetComponent<CameraStateAnimator>();
}

VirtualCamera* StateDrivenCamera::ChooseChild() const {
    if (const CameraStateAnimator* animator = Animator()) {
        const std::string& stateName = animator->CurrentStateName();
        for (const Instruction& instruction : instructions) {
            VirtualCamera* camera = instruction.camera.get();
            // The first usable match wins, so a second instruction for the same state serves as a
            // fallback while the first one's camera is disabled.
            if (instruction.stateName == stateName && camera != nullptr && camera->isActiveAndEnabled()) {
                return camera;
            }
        }
    }
    // Also reached when there is no animator at all.
    for (VirtualCamera* child : ChildCameras()) {
        if (child->isActiveAndEnabled()) {
            return child;
        }
    }
    return nullptr;
}

void StateDrivenCamera::UpdateCameraState(float deltaTime) {
    VirtualCamera* chosen = ChooseChild();
    // Switching only on a change keeps a running blend from being started again every frame.
    if (chosen != blender.Current()) {
        blender.Switch(chosen, defaultBlend, lastOutput);
    }
    if (const auto output = blender.Update(deltaTime)) {
        lastOutput = output;
        PublishRigState(*output);
        return;
    }
    VirtualCamera::UpdateCameraState(deltaTime);
}

} // namespace engine
