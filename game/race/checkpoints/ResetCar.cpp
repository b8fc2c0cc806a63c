/*
 * Watches the player's car each frame and fires a reset event when it is stuck, going the wrong
 * way or lying on its roof. Init must supply the shared variables first, as Tick does nothing
 * without the race-over flag. A reset starts a cooldown, during which the stuck and wrong-way
 * check waits and IsCarResetting stays true.
 */
#include "game/race/checkpoints/ResetCar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

bool ValueOf(const Common::BoolVariable* variable) {
    return variable != nullptr && variable->Value;
}

void Set(Common::BoolVariable* variable, bool value) {
    if (variable != nullptr) {
        variable->Value = value;
    }
}

} // namespace

void ResetCar::Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) {
    if (liveValues != nullptr) {
        Speed = liveValues->speed;
        Rpm = liveValues->rpm;
        IsGoingWrongWay = liveValues->isGoingWrongWay;
        IsCarResetting = liveValues->isCarResetting;
        isRaceOverForThisCar = liveValues->isRaceOverForThisCar;
    }
    Set(IsGoingWrongWay, false);
    Set(IsCarResetting, false);
    rootTransform = transform()->root();
    rigidBody = rootTransform->GetComponent<engine::Rigidbody>();
}

void ResetCar::OnEnable() {
    RaceEvents::OnRaceStarted.Subscribe(this, &ResetCar::EventManager_OnRaceStarted);
    RaceEvents::OnRaceEnd.Subscribe(this, &ResetCar::OnRaceEnd);
}

void ResetCar::OnDisable() {
    RaceEvents::OnRaceStarted.Unsubscribe(this, &ResetCar::EventManager_OnRaceStarted);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &ResetCar::OnRaceEnd);
}

void ResetCar::EventManager_OnRaceStarted() {
    // Start with a cooldown, as a car still standing at the line has low speed and rpm and would
    // count as stuck.
    isResetCheckTimerFinished = false;
    isRaceStarted = true;
    // Only the first start counts; enabling the component again subscribes anew.
    RaceEvents::OnRaceStarted.Unsubscribe(this, &ResetCar::EventManager_OnRaceStarted);
}

void ResetCar::OnRaceEnd() {
    _isRaceEnd = true;
}

void ResetCar::Update() {
    Tick(engine::Time::deltaTime);
}

void ResetCar::Tick(float deltaTime) {
    if (isRaceOverForThisCar == nullptr || _isRaceEnd) {
        return;
    }
    if (isRaceOverForThisCar->Value) {
        // A finished car is held in the resetting state and gets no further checks.
        Set(IsCarResetting, true);
        return;
    }
    CheckCarResetValues();
    CheckCarIsUpsideDown(deltaTime);
    if (!isResetCheckTimerFinished) {
        resetCheckTimer -= deltaTime;
        if (resetCheckTimer <= 0.0f) {
            resetCheckTimer = ResetCoolDown;
            Set(IsCarResetting, false);
            isResetCheckTimerFinished = true;
        }
    }
}

void ResetCar::CheckCarResetValues() {
    if (!isRaceStarted || !isResetCheckTimerFinished) {
        return;
    }
    const float speed = Speed != nullptr ? Speed->Value : 0.0f;
    const float rpm = Rpm != nullptr ? Rpm->Value : 0.0f;
    const bool wrongWay = ValueOf(IsGoingWrongWay);
    // Low speed alone is not enough: a car spinning its wheels at high rpm is left alone unless it
    // faces the wrong way. Together with the test below, wrong way triggers a reset at any speed.
    const bool stuck = speed < carSpeedResetThreshold && (rpm < carRPMResetThreshold || wrongWay);
    if (stuck || (speed >= carSpeedResetThreshold && wrongWay)) {
        FireReset();
    }
}

void ResetCar::CheckCarIsUpsideDown(float deltaTime) {
    const engine::Rigidbody* body = rigidBody.get();
    const engine::Transform* root = rootTransform.get();
    if (body == nullptr || root == nullptr || body->isKinematic) {
        return;
    }
    const float speed = Speed != nullptr ? Speed->Value : 0.0f;
    const float roll = root->eulerAngles().z;
    // Angles run from 0 to 360, so a 10 degree tilt the other way reads 350 and is excluded, while
    // 180 is on the roof.
    if (speed < UpsideDownSpeedLimit && roll > 60.0f && roll < 300.0f) {
        resetTime += deltaTime;
        if (resetTime > UpsideDownTimeToReset) {
            FireReset();
            resetTime = 0.0f;
        }
    }
}

// Shared by both checks: announces the reset, then rearms the cooldown that Tick counts down.
void ResetCar::FireReset() {
    RaceEvents::FireOnResetCar(transform());
    isResetCheckTimerFinished = false;
    Set(IsCarResetting, true);
}

} // namespace Zentavo::InGameSystem
