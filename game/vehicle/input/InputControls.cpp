/*
 * Carries player input to the car in two stages: the action handlers store raw axis values as they
 * arrive, and Update smooths gas and steering and writes the result to the car. Shifts, nitro and
 * escape skip Update and act directly in their handlers. Awake creates the actions and subscribes
 * to the spawn notice; until that notice brings a car, Update does nothing.
 */
#include "game/vehicle/input/InputControls.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

namespace Zentavo {

namespace {

using Events = InGameSystem::Events::EventManager;
using engine::Mathf;

} // namespace

// Only the smoothing speed is copied; a copy has no car, unused nitro and makes its own actions in
// Awake.
InputControls::InputControls(const InputControls& other)
    : engine::MonoBehaviour(other), lerpSpeed(other.lerpSpeed) {}

InputControls::~InputControls() = default;

void InputControls::Awake() {
    if (instance.get() == nullptr) {
        instance = this;
    }
    if (playerInputActions == nullptr) {
        playerInputActions = std::make_unique<InputCarController>();
        playerInputActions->Player().SetCallbacks(this);
    }
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Subscribe(this, &InputControls::OnKARVOPlayerSpawned);
}

void InputControls::OnDestroy() {
    KARVO_CarControllerV3::OnKARVOPlayerSpawned.Unsubscribe(this, &InputControls::OnKARVOPlayerSpawned);
    // A second component must not clear the first one's registration when it goes.
    if (instance.get() == this) {
        instance.reset();
    }
    if (playerInputActions != nullptr) {
        playerInputActions->Dispose();
    }
}

void InputControls::OnEnable() {
    if (playerInputActions != nullptr) {
        playerInputActions->Enable();
    }
}

void InputControls::OnDisable() {
    if (playerInputActions != nullptr) {
        playerInputActions->Disable();
    }
}

void InputControls::OnKARVOPlayerSpawned(KARVO_CarControllerV3* controller) {
    if (controller == nullptr) {
        return;
    }
    KARVO = controller;
    // Starting from the car's own record keeps any field Update does not set, because Update
    // writes the whole record back.
    inputs = controller->inputs;
    spawned = true;
}

void InputControls::OnGas(const CallbackContext& context) {
    rawThrottle = context.ReadValue<float>();
}

void InputControls::OnSteering(const CallbackContext& context) {
    rawSteer = context.ReadValue<float>();
}

void InputControls::OnHandbrake(const CallbackContext& context) {
    handBrakeInput = context.ReadValue<float>();
}

void InputControls::OnNOS(const CallbackContext& context) {
    if (context.performed() && !_isNitroUsed) {
        _isNitroUsed = true;
        Events::PlayerCarUseNitro(true);
    }
}

void InputControls::OnShiftUp(const CallbackContext& context) {
    // The handler runs for started and canceled too; without this test one press could shift more
    // than once.
    if (context.performed()) {
        Events::PlayerCarGearShift(Common::GearShift::UP);
    }
}

void InputControls::OnShiftDown(const CallbackContext& context) {
    if (context.performed()) {
        Events::PlayerCarGearShift(Common::GearShift::DOWN);
    }
}

void InputControls::OnAcceleratorSteering(const CallbackContext& context) {
    (void)context;
}

void InputControls::OnEscape(const CallbackContext& context) {
    // Calling an empty std::function would throw, hence the second test.
    if (context.performed() && backButtonAction) {
        backButtonAction();
    }
}

void InputControls::Update() {
    if (!spawned) {
        return;
    }
    const float step = engine::Time::deltaTime * lerpSpeed;
    // With 0.02 s per frame and a speed of 5 the step is 0.1, so a full press moves the throttle
    // from 0 to 0.1, then to 0.19.
    lerpedThrottle = Mathf::Lerp(lerpedThrottle, rawThrottle, step);
    lerpedSteer = Mathf::Lerp(lerpedSteer, rawSteer, step);
    inputs.throttleInput = Mathf::Clamp(lerpedThrottle, 0.0f, 1.0f);
    // One axis feeds both pedals: -0.6 gives throttle 0 and brake 0.6.
    inputs.brakeInput = Mathf::Clamp(-lerpedThrottle, 0.0f, 1.0f);
    inputs.steerInput = lerpedSteer;
    inputs.handbrakeInput = handBrakeInput;
    if (KARVO_CarControllerV3* controller = KARVO.get()) {
        controller->inputs = inputs;
    }
}

} // namespace Zentavo
