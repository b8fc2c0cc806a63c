#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Keyframe.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::CarSystem {

// The slow turn of the garage camera around the car when the player leaves it alone: it speeds up
// along a start curve after idleRotationStartTime seconds without a touch, and a touch lets it
// slow down along an end curve from the speed it had. No turning while a cinematic plays.
class GarageIdleRotationController : public engine::MonoBehaviour {
public:
    GarageIdleRotationController() = default;
    GarageIdleRotationController(const GarageIdleRotationController& other) = default;

    GarageLiveCamera live;
    engine::AnimationCurve idleRotationStartCurve;
    engine::AnimationCurve idleRotationEndCurve;
    float idleRotationStartTime = 5.0f;
    Common::MainMenuVariables_SO* mainMenuVariables_SO = nullptr;
    float idleCount = 0.0f;
    float idleRotationSpeed = 0.0f;
    float rotateStartTime = 0.0f;
    float rotateEndTime = 0.0f;
    float idleRotationEndTime = 0.0f;
    bool isRotating = false;
    bool isClicked = false;
    bool isTimelinePlaying = false;
    // The first key of the end curve is rebuilt from this each frame of slowing down.
    engine::Keyframe Keyframe;

    void OnEnableInit();
    void OnDisableInit();
    void UpdateInit(float deltaTime);

private:
    void OnCamera(engine::VirtualCamera* camera);
    void OnIdleMovement();
    void OnBackFromIdleMovement();
    void StartEasing(float deltaTime);
    void EndEasing(float deltaTime);
    void Turn(float speed);
    bool IsRotateCameraAllowed() const;
};

} // namespace Zentavo::CarSystem
