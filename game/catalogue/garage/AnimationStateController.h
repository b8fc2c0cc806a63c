#pragma once

#include "engine/camera/CameraStateAnimator.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Camera.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"
#include "game/foundation/common/CarEnums.h"

#include <string>

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::CarSystem {

class AllCarsDatabase_SO;
class CarDatabase_SO;
class InstantiatePosHolder;
class InstantiatePosID;

// Drives the garage's state-driven camera rig from what happens in the garage: the spot of the
// active car, the customization and upgrade screens' camera states, and a tap on another car, which
// makes it the active car. The scene driver calls its hooks.
class AnimationStateController : public engine::MonoBehaviour {
public:
    static constexpr const char* CustomizationCameraName = "CustomizationCamera";
    static constexpr const char* orbitalCameraName = "OrbitalCamera";
    // How far a tap reaches into the garage.
    static constexpr float TapDistance = 100.0f;
    // The orbit's start around a spot: from the left for the first four spots, else the right.
    static constexpr float OrbitStartLeft = -100.0f;
    static constexpr float OrbitStartRight = 100.0f;
    static constexpr float OrbitStartHeight = 15.0f;
    static constexpr int LastLeftSpotIndex = 3;

    AnimationStateController() = default;
    AnimationStateController(const AnimationStateController& other) = default;

    Common::MainMenuVariables_SO* mainMenuVariablesSO = nullptr;
    engine::WeakRef<engine::StateDrivenCamera> cameraRigStateDrivenCamera;
    engine::WeakRef<engine::VirtualCamera> upgradeCamera;
    GarageLiveCamera live;
    int layer = -1;
    float heightAfterTransition = 1.0f;
    float afterUpgradeValuesX = 0.0f;
    float afterUpgradeValuesY = 0.0f;
    engine::WeakRef<engine::CameraStateAnimator> animator;
    engine::WeakRef<engine::Camera> cam;
    std::string stateName;
    engine::WeakRef<InstantiatePosHolder> instantiatePosHolder;
    std::string upgradeStateName = "Upgrade";
    engine::WeakRef<engine::Transform> activeCarTransform;
    AllCarsDatabase_SO* allCarsDatabase = nullptr;
    bool isUpgrade = false;

    void AwakeInit(InstantiatePosHolder& holder);
    void OnEnableInit();
    void OnDisableInit();
    void UpdateInit();

    // The spot name read as a number, 0 when it is not one.
    static int SpotIndex(const std::string& indexName);

private:
    void OnActiveCarChanged(CarDatabase_SO* car);
    void OnAllCarsInGarageAreInstantiated();
    void OnSetSelectedCustomizationFromMenuForCamera(Common::CustomizationType type);
    void OnCustomizationBackButtonClicked();
    void OnSetCameraRigCamWhenUpgradeButtonClicked();
    void OnUpgradeBackButtonClicked();
    void OnCameraLive(engine::VirtualCamera* camera);

    InstantiatePosID* SpotOf(const std::string& carId) const;
    void AimScreenCameras(engine::Transform& spot, bool orbitStart, int spotIndex);
    void CrossFade(const std::string& state);
    void TrySelectTappedCar();
    engine::Routine RestoreOrbitAtEndOfFrame();
};

} // namespace Zentavo::CarSystem
