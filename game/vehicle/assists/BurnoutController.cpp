/*
 * Runs a car's burnout from race events and per-frame hooks. The burnout request and the
 * wheel-spin event each raise a flag; while both are up, the update hook drives throttle and
 * flames and the late physics hook spins, steers and shakes the wheels. Drag races skip the
 * request and use only the shaking. The race start restores the control flags that Init saved and
 * lowers the wheel-spin flag, which ends both hooks' work.
 */
#include "game/vehicle/assists/BurnoutController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/random/Random.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/assists/KarvoInputOverrideProxy.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <cmath>

namespace Zentavo::KARVOTranslator {

namespace {

using Events = InGameSystem::Events::EventManager;
using engine::Mathf;
using engine::Random;

constexpr float SlidePush = -40.0f;

// True in the first 0.01 s after each multiple of the period: with period 0.5, clock 1.005 leaves
// 0.005 and ticks, while 1.2 leaves 0.2 and does not. Callers draw a new random period each time,
// which makes the flame irregular.
bool FlameTick(float clock, float period) {
    return std::fmod(clock, period) < 0.01f;
}

} // namespace

BurnoutController::~BurnoutController() {
    // The event handlers are bound to this object, so they must be removed before it goes.
    OnDisableInit();
}

void BurnoutController::Init(KARVO_CarControllerV3& carController, Common::RaceType type,
                             KarvoInputOverrideProxy& overrideProxy,
                             ActiveCarKARVOVariablesHolder_SO& holder) {
    carControllerV3 = &carController;
    raceType = type;
    // The proxy and the holder are kept as plain pointers, so both must outlive this object or be
    // replaced by another Init.
    karvoInputOverrideProxy = &overrideProxy;
    activeCarKarvoVariablesHolderSo = &holder;
    carTransform = carController.transform();
    _isBurnoutBeforeRaceBeforeRaceEnabled = false;
    burnoutEnabled = false;
    // Saved for OnRaceStarted to put back. Init must run before the burnout does, because
    // UpdateBeforeRaceStarted sets the controller's canControl to false and that value would be
    // saved instead.
    canControl = carController.canControl;
    isExternalController = carController.externalController;
    isPlayerCar = holder.PlayerType() == Common::CarPlayerType::PLAYER;
    SetBurnoutValues();
}

void BurnoutController::SetBurnoutValues() {
    reverseSlide = Random::value() > 0.5f;
    // Used as radians per second inside a sine, so one full swing takes between about 0.70 s and
    // 0.99 s.
    slideSpeed = Random::Range(6.375f, 8.925f);
}

void BurnoutController::OnEnableInit() {
    // Makes repeated calls harmless: each handler is subscribed once, and OnDisableInit removes it
    // only if it was added.
    if (subscribed) {
        return;
    }
    subscribed = true;
    Events::OnBurnoutBeforeRace.Subscribe(this, &BurnoutController::OnBurnoutBeforeRace);
    Events::OnStartWheelSpin.Subscribe(this, &BurnoutController::OnStartWheelSpin);
    Events::OnRaceStarted.Subscribe(this, &BurnoutController::OnRaceStarted);
}

void BurnoutController::OnDisableInit() {
    if (!subscribed) {
        return;
    }
    subscribed = false;
    Events::OnBurnoutBeforeRace.Unsubscribe(this, &BurnoutController::OnBurnoutBeforeRace);
    Events::OnStartWheelSpin.Unsubscribe(this, &BurnoutController::OnStartWheelSpin);
    Events::OnRaceStarted.Unsubscribe(this, &BurnoutController::OnRaceStarted);
}

void BurnoutController::OnBurnoutBeforeRace(Common::RaceType type, bool fullThrottle) {
    if (type == Common::RaceType::DRAG) {
        return;
    }
    _isFullThrottle = fullThrottle;
    _isBurnoutBeforeRaceBeforeRaceEnabled = true;
}

void BurnoutController::OnStartWheelSpin() {
    burnoutEnabled = true;
}

void BurnoutController::OnRaceStarted() {
    if (KARVO_CarControllerV3* controller = carControllerV3.get()) {
        controller->canControl = canControl;
        controller->externalController = isExternalController;
        // Full throttle is written to both the input set and the controller's own value, so the
        // car leaves the grid under power.
        controller->inputs.throttleInput = 1.0f;
        controller->throttleInput = 1.0f;
    }
    burnoutEnabled = false;
}

float BurnoutController::RevThrottleBeforeRace() {
    if (!isPlayerCar) {
        return 1.0f;
    }
    // Each target lies beyond its turning point because the lerp only creeps toward its target:
    // aiming at 1.0 would never exceed 1.0. Rising from 0.6 at rate 10 with a 0.02 s frame gives
    // 0.6 + 0.5 * 0.2 = 0.7. The target is picked before the flip below, so the flipping frame
    // still moves the old way, at the new rate.
    const float target = isThrottleAcceleratingBeforeRace ? 1.1f : 0.4f;
    if (isThrottleAcceleratingBeforeRace) {
        if (throttleInputBeforeRace > 1.0f) {
            isThrottleAcceleratingBeforeRace = false;
            lerpTime = Random::Range(2.0f, 4.0f);
        }
    } else if (throttleInputBeforeRace < 0.5f) {
        isThrottleAcceleratingBeforeRace = true;
        lerpTime = Random::Range(3.0f, 10.0f);
    }
    throttleInputBeforeRace =
        Mathf::Lerp(throttleInputBeforeRace, target, engine::Time::deltaTime * lerpTime);
    return throttleInputBeforeRace;
}

void BurnoutController::UpdateBeforeRaceStarted() {
    if (!_isBurnoutBeforeRaceBeforeRaceEnabled || !burnoutEnabled) {
        return;
    }
    const float throttle = _isFullThrottle ? 1.0f : RevThrottleBeforeRace();
    if (activeCarKarvoVariablesHolderSo != nullptr) {
        activeCarKarvoVariablesHolderSo->ThrottleInput().Value = throttle;
    }
    if (raceType == Common::RaceType::DRAG) {
        return;
    }
    burnoutTimerForExhaustFlame += engine::Time::deltaTime;
    if (KARVO_CarControllerV3* controller = carControllerV3.get()) {
        controller->canControl = false;
    }
    if (karvoInputOverrideProxy != nullptr) {
        // An override lasts one frame, so it is raised again in every update.
        karvoInputOverrideProxy->OverrideThrottleInput(throttle, true);
    }
    const float period = Random::Range(0.5f, 1.0f);
    // The first 0.2 s stay dark, as a clock still close to 0 would itself count as a tick.
    SetExhaustFlame(burnoutTimerForExhaustFlame > 0.2f && FlameTick(burnoutTimerForExhaustFlame, period));
}

void BurnoutController::UpdateAfterRaceStarted() {
    if (IsDrifting()) {
        SetExhaustFlame(FlameTick(burnoutTimerForExhaustFlame, Random::Range(0.8f, 1.6f)));
    } else {
        SetExhaustFlame(false);
    }
    // Overrides the drift result above for the first 2 s. Only here does the clock advance after
    // the start; later it stands still and the random period alone decides when a drifting car's
    // flame shows.
    if (raceStartDeltaTime <= 2.0f && raceType != Common::RaceType::DRAG) {
        burnoutTimerForExhaustFlame += engine::Time::deltaTime;
        SetExhaustFlame(FlameTick(burnoutTimerForExhaustFlame, Random::Range(0.7f, 1.4f)));
    }
}

void BurnoutController::LateFixedUpdateBeforeRaceStarted() {
    const bool drag = raceType == Common::RaceType::DRAG;
    // Drag passes without the request flag, since OnBurnoutBeforeRace ignores drag requests, but
    // it still waits for the wheel-spin event.
    if (!(_isBurnoutBeforeRaceBeforeRaceEnabled || drag) || !burnoutEnabled) {
        return;
    }
    KARVO_CarControllerV3* controller = carControllerV3.get();
    if (controller == nullptr) {
        return;
    }
    // Every drive type other than FWD is treated as rear driven.
    const bool frontDriven = controller->wheelTypeChoise == KARVO_CarControllerV3::WheelType::FWD;
    KARVO_WheelCollider* driven[2] = {
        (frontDriven ? controller->FrontLeftWheelCollider : controller->RearLeftWheelCollider).get(),
        (frontDriven ? controller->FrontRightWheelCollider : controller->RearRightWheelCollider).get()};
    KARVO_WheelCollider* braked[2] = {
        (frontDriven ? controller->RearLeftWheelCollider : controller->FrontLeftWheelCollider).get(),
        (frontDriven ? controller->RearRightWheelCollider : controller->FrontRightWheelCollider).get()};

    const float step = engine::Time::fixedDeltaTime;
    // Running time backwards mirrors the swing, because the sine of a negative angle is the
    // negated sine.
    burnoutTime += reverseSlide ? -step : step;

    if (!drag) {
        // Stays within -0.5 and 0.5: with slideSpeed 8 and a burnoutTime of 0.1, sin(0.8) * 0.5 is
        // about 0.36.
        const float angle = std::sin(burnoutTime * slideSpeed) * 0.5f;
        currentRotation = angle;
        for (KARVO_WheelCollider* wheel : driven) {
            engine::WheelCollider* collider = wheel != nullptr ? wheel->wheelCollider() : nullptr;
            if (collider == nullptr) {
                continue;
            }
            // Engine torque with no brake and little forward grip makes these wheels spin, and
            // zero sideways stiffness lets their end of the car slide. The other axle is braked to
            // hold the car and steered against the swing.
            collider->brakeTorque = 0.0f;
            collider->motorTorque = controller->maxEngineTorque * controller->throttleInput;
            engine::WheelFrictionCurve forward = collider->forwardFriction;
            forward.stiffness = 0.1f;
            engine::WheelFrictionCurve sideways = collider->forwardFriction;
            sideways.stiffness = 0.0f;
            collider->forwardFriction = forward;
            collider->sidewaysFriction = sideways;
        }
        for (KARVO_WheelCollider* wheel : braked) {
            engine::WheelCollider* collider = wheel != nullptr ? wheel->wheelCollider() : nullptr;
            if (collider == nullptr) {
                continue;
            }
            collider->brakeTorque = controller->brakeTorque;
            collider->steerAngle = -angle;
        }
    }

    engine::Rigidbody* body = controller->rigid.get();
    if (body == nullptr) {
        return;
    }
    const float throttle = drag ? controller->inputs.throttleInput : 1.0f;
    for (KARVO_WheelCollider* wheel : driven) {
        if (wheel == nullptr) {
            continue;
        }
        const engine::Transform& at = *wheel->transform();
        // Pushes down along the wheel's up axis with a fresh random strength per wheel and step,
        // so the body rocks unevenly: a draw of 0.5 at throttle 0.8 gives -16.
        const engine::Vector3 push = at.up() * SlidePush * Random::Range(0.0f, 1.0f) * throttle;
        body->AddForceAtPosition(push, at.position(), engine::ForceMode::Impulse);
    }
}

bool BurnoutController::IsDrifting() const {
    return activeCarKarvoVariablesHolderSo != nullptr && activeCarKarvoVariablesHolderSo->IsDrifting().Value;
}

} // namespace Zentavo::KARVOTranslator
