#pragma once

#include "engine/camera/CameraBlendDefinition.h"
#include "engine/camera/CameraBlender.h"
#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/VirtualCamera.h"

#include <string>
#include <vector>

namespace engine {

// A rig that shows one of its child cameras according to the state of an animator: each
// instruction names a state and the child it shows. A state without an instruction, or whose
// child is not enabled, shows the first enabled child.
class StateDrivenCamera : public VirtualCamera {
public:
    struct Instruction {
        std::string stateName;
        WeakRef<VirtualCamera> camera;
    };

    StateDrivenCamera() = default;
    StateDrivenCamera(const StateDrivenCamera& other) = default;

    // The animator read every update; the one on this object when none is set.
    WeakRef<CameraStateAnimator> animatedTarget;
    std::vector<Instruction> instructions;
    CameraBlendDefinition defaultBlend = CameraBlendDefinition::Cut();

    // The virtual cameras of the direct child objects, in sibling order, inactive ones included.
    std::vector<VirtualCamera*> ChildCameras() const;
    CameraStateAnimator* Animator() const;

    void UpdateCameraState(float deltaTime) override;
    VirtualCamera* LiveChild() const override { return blender.Current(); }
    bool IsRig() const override { return true; }
    bool IsBlending() const { return blender.IsBlending(); }

private:
    VirtualCamera* ChooseChild() const;

    CameraBlender blender;
    std::optional<CameraState> lastOutput;
};

} // namespace engine
