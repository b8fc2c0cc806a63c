#pragma once

#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/MonoBehaviour.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"

#include <string>

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::CarSystem {

// Feeds drags to the garage rig's cameras through the rig's input-axis provider, stops orbiting
// while pinching or when a touch starts over the UI, and tells the garage when the player has left
// the view alone long enough for a cinematic (and when the player comes back).
class FreeLookInput : public engine::MonoBehaviour {
public:
    FreeLookInput() = default;
    FreeLookInput(const FreeLookInput& other) = default;

    engine::WeakRef<engine::StateDrivenCamera> cameraRigStateDrivenCamera;
    GarageLiveCamera live;
    std::string xAxisName = "Mouse X";
    std::string yAxisName = "Mouse Y";
    float TouchSensitivity_x = 0.1f;
    float TouchSensitivity_y = 0.1f;
    float idleCount = 0.0f;
    float timelineStartCount = 20.0f;
    Common::MainMenuVariables_SO* mainMenuVariables_SO = nullptr;
    bool isPointerOnUI = false;

    void AwakeInit();
    void OnEnableInit();
    void OnDisableInit();
    void UpdateInit(float deltaTime);

    void SetCameraAxisNames();
    float HandleAxisInputDelegate(const std::string& axisName);
    void DisableRotationOnUI();

private:
    void OnCameraLive(engine::VirtualCamera* camera);
    void SetLiveAxisNames(const std::string& x, const std::string& y);
    void ClearLiveInput();
    bool IsCinematicAllowed() const;
};

} // namespace Zentavo::CarSystem
