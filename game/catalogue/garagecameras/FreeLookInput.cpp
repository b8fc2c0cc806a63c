/*
 * Answers the camera system's axis queries from touches or a held mouse button, and runs the idle
 * timer for the garage cinematics. AwakeInit names the camera axes and installs
 * HandleAxisInputDelegate as the provider. OnCameraLive hands the new camera to live, whose axes
 * UpdateInit names or clears each frame. isPointerOnUI joins the two paths: UpdateInit sets it,
 * and the provider then returns zero.
 */
#include "game/catalogue/garagecameras/FreeLookInput.h"

#include "engine/camera/CameraInput.h"
#include "engine/camera/FreeLookCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Mouse.h"
#include "engine/log/Debug.h"
#include "game/catalogue/garagecameras/GarageTouches.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

namespace Zentavo::CarSystem {

using CommonEvents = Zentavo::Common::EventManager;

void FreeLookInput::AwakeInit() {
    if (!cameraRigStateDrivenCamera) {
        cameraRigStateDrivenCamera = GetComponent<engine::StateDrivenCamera>();
    }
    SetCameraAxisNames();
    // The provider is handed to the camera system and may outlive this component, so it holds a
    // weak reference and falls back to the engine's own axis.
    const engine::WeakRef<FreeLookInput> self(this);
    engine::CameraInput::SetAxisProvider([self](const std::string& axisName) {
        return self ? self->HandleAxisInputDelegate(axisName) : engine::CameraInput::EngineAxis(axisName);
    });
}

void FreeLookInput::OnEnableInit() {
    CommonEvents::OnCameraRigCameraLive.Subscribe(this, &FreeLookInput::OnCameraLive);
}

void FreeLookInput::OnDisableInit() {
    CommonEvents::OnCameraRigCameraLive.Unsubscribe(this, &FreeLookInput::OnCameraLive);
}

void FreeLookInput::OnCameraLive(engine::VirtualCamera* camera) {
    live.Take(camera, true);
}

void FreeLookInput::SetCameraAxisNames() {
    engine::StateDrivenCamera* rig = cameraRigStateDrivenCamera.get();
    if (rig == nullptr) {
        if (auto* camera = GetComponent<engine::VirtualCamera>();
            camera != nullptr && camera->Orbit() != nullptr) {
            camera->Orbit()->horizontalAxis.inputAxisName = xAxisName;
            camera->Orbit()->verticalAxis.inputAxisName = yAxisName;
        }
        return;
    }
    for (engine::VirtualCamera* child : rig->ChildCameras()) {
        // A free-look camera has axes of its own; other children are reached through their orbit,
        // and a child with neither is left alone.
        if (auto* freeLook = dynamic_cast<engine::FreeLookCamera*>(child)) {
            freeLook->xAxis.inputAxisName = xAxisName;
            freeLook->yAxis.inputAxisName = yAxisName;
        } else if (engine::CameraOrbit* orbit = child->Orbit()) {
            orbit->horizontalAxis.inputAxisName = xAxisName;
            orbit->verticalAxis.inputAxisName = yAxisName;
        }
    }
}

float FreeLookInput::HandleAxisInputDelegate(const std::string& axisName) {
    if (isPointerOnUI) {
        return 0.0f;
    }
    // Compared with fixed names, not with xAxisName and yAxisName: an axis given any other name
    // logs an error here and gets zero.
    const bool horizontal = axisName == "Mouse X";
    if (!horizontal && axisName != "Mouse Y") {
        engine::Debug::LogError("Input <" + axisName + "> not recognized.");
        return 0.0f;
    }
    const std::vector<GarageTouch> touches = GarageTouches::Current();
    if (touches.empty()) {
        // A mouse turns the camera while its button is held, as a finger drags it; a pointer only
        // passing over the garage on its way to a button leaves the camera where it is.
        const engine::Mouse* mouse = engine::Mouse::current();
        if (mouse == nullptr || !mouse->leftButton().isPressed()) {
            return 0.0f;
        }
        return engine::CameraInput::EngineAxis(axisName);
    }
    if (engine::CameraAxis* axis = horizontal ? live.HorizontalAxis() : live.VerticalAxis()) {
        axis->inputAxisValue = engine::CameraInput::EngineAxis(horizontal ? xAxisName : yAxisName);
    }
    // A delta of 30 at the default sensitivity of 0.1 gives 3.
    return horizontal ? touches.front().deltaPosition.x * TouchSensitivity_x
                      : touches.front().deltaPosition.y * TouchSensitivity_y;
}

void FreeLookInput::UpdateInit(float deltaTime) {
    idleCount = IsCinematicAllowed() ? idleCount + deltaTime : 0.0f;
    // The count is not reset here, so the event repeats on each further frame without a touch;
    // GarageCinematicController ignores the repeats while isRandomSet is true.
    if (idleCount >= timelineStartCount) {
        CommonEvents::MainMenuCameraIdleMovement();
    }
    const std::vector<GarageTouch> touches = GarageTouches::Current();
    // Only the start of the touch is tested: a drag that began on a button and slides off it still
    // does not turn the camera, since isPointerOnUI holds until no touch is left.
    if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began &&
        GarageTouches::IsPointerOverUI(touches.front().fingerId)) {
        ClearLiveInput();
        isPointerOnUI = true;
    }
    if (!touches.empty()) {
        // Tested before the reset below, which would erase the sign that the idle event had been
        // sent.
        if (idleCount >= timelineStartCount) {
            CommonEvents::MainMenuCameraBackFromIdleMovement();
        }
        idleCount = 0.0f;
    }
    // Two fingers are a pinch, so the live axes lose their names and their input; the else branch
    // gives the names back once fewer fingers remain.
    if (touches.size() >= 2) {
        SetLiveAxisNames({}, {});
    } else {
        SetLiveAxisNames(xAxisName, yAxisName);
    }
    if (touches.empty()) {
        isPointerOnUI = false;
    }
    DisableRotationOnUI();
}

void FreeLookInput::DisableRotationOnUI() {
    // Runs last in UpdateInit and repeats for as long as the press that began on the UI is held,
    // so no earlier input keeps turning the camera.
    if (isPointerOnUI) {
        ClearLiveInput();
    }
}

void FreeLookInput::SetLiveAxisNames(const std::string& x, const std::string& y) {
    for (engine::CameraAxis* axis : {live.HorizontalAxis(), live.VerticalAxis()}) {
        if (axis == nullptr) {
            continue;
        }
        const std::string& name = axis == live.HorizontalAxis() ? x : y;
        // An axis without a name keeps its last input; without one the camera would keep turning.
        if (name.empty()) {
            axis->inputAxisValue = 0.0f;
        }
        axis->inputAxisName = name;
    }
}

void FreeLookInput::ClearLiveInput() {
    if (engine::CameraAxis* axis = live.HorizontalAxis()) {
        axis->inputAxisValue = 0.0f;
    }
    if (engine::CameraAxis* axis = live.VerticalAxis()) {
        axis->inputAxisValue = 0.0f;
    }
}

bool FreeLookInput::IsCinematicAllowed() const {
    // Without the variables asset the answer is no, which keeps the idle count at zero.
    const Common::BoolVariable* allowed =
        mainMenuVariables_SO != nullptr ? mainMenuVariables_SO->IsCinematicAllowed() : nullptr;
    return allowed != nullptr && allowed->Value;
}

} // namespace Zentavo::CarSystem
