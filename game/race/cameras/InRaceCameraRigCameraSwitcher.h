#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/TweenHandle.h"
#include "game/foundation/lifecycle/MonoInit_Base.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class CameraStateAnimator;
class StateDrivenCamera;
class VirtualCamera;
} // namespace engine

namespace Zentavo::InGameSystem {

class InGameCameraSpeedVariables;

// The views of a race rig, as states of its state camera: the camera button cycles them, a
// camera-mode volume plays one for a while, and nitro widens the live view's field of view.
class InRaceCameraRigCameraSwitcher : public Common::MonoInit_Base {
public:
    static constexpr float NitroFieldOfView = 65.0f;
    static constexpr float NitroZoomInSeconds = 1.5f;
    static constexpr float NitroZoomOutSeconds = 2.0f;

    InRaceCameraRigCameraSwitcher() = default;
    InRaceCameraRigCameraSwitcher(const InRaceCameraRigCameraSwitcher& other);

    engine::WeakRef<engine::CameraStateAnimator> animator;
    std::vector<std::string> inRaceCameraAnimationNames;
    int stateIndex = 0;
    engine::WeakRef<engine::StateDrivenCamera> stateDrivenCamera;
    float originalFov = 0.0f;
    engine::WeakRef<InGameCameraSpeedVariables> inGameCameraSpeedVariables;
    bool isEnabled = false;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void LateUpdateInit();

    void OnChangeCamera();
    std::optional<std::string> OnChangeKarvoCameraMode(const std::optional<std::string>& stateName);
    void OnPlayerCarUseNitro(bool isOn);

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void PlayState(const std::string& stateName);
    void LookForSpeedVariables();
    engine::Routine TakeSpeedVariablesAtEndOfFrame();
    engine::VirtualCamera* LiveCamera() const;

    engine::TweenHandle _nitroFOVTween;
};

} // namespace Zentavo::InGameSystem
