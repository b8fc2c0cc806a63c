/*
 * Holds the common frame of the drift assists: it gathers the car's references, reads its shared
 * input variables and runs the fixed-step cycle around CheckForce, which derived classes override.
 * Init must run first, since it stores the variable holder, the proxy and the original counter
 * steering that the cycle uses. In each step the steering timer is updated, CheckForce may apply
 * force and raise the counter-steer flag, and the player's counter steering then follows that
 * flag. A reset of the car, reported by an event, suspends CheckForce.
 */
#include "game/race/drift/ApplyForceOnDrift_Base.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

#include <cmath>

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

// A missing variable reads as zero, so the input getters need no checks of their own.
float ValueOf(const Common::FloatVariable* variable) {
    return variable != nullptr ? variable->Value : 0.0f;
}

} // namespace

ApplyForceOnDrift_Base::ApplyForceOnDrift_Base() = default;
ApplyForceOnDrift_Base::ApplyForceOnDrift_Base(const ApplyForceOnDrift_Base& other) = default;
ApplyForceOnDrift_Base::~ApplyForceOnDrift_Base() = default;

void ApplyForceOnDrift_Base::Awake() {
    vehicleRigidbody = GetComponent<engine::Rigidbody>();
    vehicleTransform = transform();
}

KARVOTranslator::KarvoProxyControllerBase* ApplyForceOnDrift_Base::Proxy() const {
    // A reference that is already set wins; the component lookup is only the fallback, and Init
    // stores its result.
    if (KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get()) {
        return proxy;
    }
    return GetComponent<KARVOTranslator::KarvoProxyControllerBase>();
}

void ApplyForceOnDrift_Base::Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) {
    // Init can be called before Awake has run, for instance right after the component is added, so
    // it fetches the body and transform itself.
    if (vehicleRigidbody.get() == nullptr || vehicleTransform.get() == nullptr) {
        Awake();
    }
    karvoProxyController = Proxy();
    activeCarKarvoVarHolder = holder;
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    const ActiveRaceVariablesHolder_SO* race =
        registry != nullptr ? registry->ActiveRaceVariablesHolder() : nullptr;
    // The active race decides the type and the proxy's own type is the fallback; with neither,
    // raceType stays as it was.
    if (race != nullptr && race->RaceSo() != nullptr) {
        raceType = race->RaceSo()->RaceType();
    } else if (const KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get()) {
        raceType = proxy->raceType;
    }
    steeringVariable = holder != nullptr ? holder->steerInput : nullptr;
    if (const KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get()) {
        // Must be read before the fixed steps begin, because they overwrite the proxy's value and
        // this one is the target to return to while drifting.
        counterSteeringFactor_original = proxy->KARVO_CounterSteering();
    }
    if (!IsPlayer()) {
        minSteeringValueThreshold = AIMinSteeringValueThreshold;
    }
    // The factor is worked out from the values present at the end of this frame, after the frame's
    // other set-up; until then it keeps its earlier value.
    StartCoroutine(SetForceFactorAtEndOfFrame());
    SetInitialRigidbodyForDrift();
}

engine::Routine ApplyForceOnDrift_Base::SetForceFactorAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    SetForceFactor();
}

bool ApplyForceOnDrift_Base::IsPlayer() const {
    // A car without a holder counts as the player's, so it keeps the player's steering threshold
    // and has its counter steering adjusted.
    return activeCarKarvoVarHolder == nullptr ||
           activeCarKarvoVarHolder->PlayerType() == Common::CarPlayerType::PLAYER;
}

float ApplyForceOnDrift_Base::DriftAngle() const {
    return activeCarKarvoVarHolder != nullptr ? ValueOf(activeCarKarvoVarHolder->driftAngle) : 0.0f;
}

float ApplyForceOnDrift_Base::SteerInput() const {
    return ValueOf(steeringVariable);
}

float ApplyForceOnDrift_Base::NitroInput() const {
    return activeCarKarvoVarHolder != nullptr ? ValueOf(activeCarKarvoVarHolder->nitroValue) : 0.0f;
}

bool ApplyForceOnDrift_Base::WheelsOnGround() const {
    const Common::BoolVariable* grounded =
        activeCarKarvoVarHolder != nullptr ? activeCarKarvoVarHolder->isWheelsOnGround : nullptr;
    return grounded != nullptr && grounded->Value;
}

void ApplyForceOnDrift_Base::FixedUpdateAfterRaceStarted() {
    const float step = engine::Time::fixedDeltaTime;
    // Cleared before CheckForce, which has to raise it again on each step; otherwise one push
    // would leave the counter steering in its drifting state.
    isCounterSteerForDrifting = false;
    // Counts how long the steer input has stayed near centre: 25 steps of 0.02 s make 0.5 s, and a
    // single step at or above the threshold starts again from zero.
    if (std::abs(SteerInput()) < minSteeringValueThreshold) {
        steeringTimer += step;
    } else {
        steeringTimer = 0.0f;
    }
    // When CheckForce is skipped the flag stays false, so a freshly reset player's car moves
    // toward the non-drifting counter steering.
    if (!isCarResettedRecently) {
        CheckForce();
    }
    KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get();
    if (proxy != nullptr && IsPlayer()) {
        const float target = isCounterSteerForDrifting ? counterSteeringFactor_original
                                                       : counterSteeringFactorToSetWhenNotDrifting;
        // Covers a fraction of the remaining gap per step, so the change is gradual: with a speed
        // of 5 and a step of 0.02 the fraction is 0.1, taking 1 toward 0 as 0.9, then 0.81.
        proxy->SetKARVO_CounterSteering(
            engine::Mathf::Lerp(proxy->KARVO_CounterSteering(), target, counterSteerLerpSpeed * step));
    }
}

void ApplyForceOnDrift_Base::ApplyForce(float value, engine::Vector3 direction, engine::ForceMode mode) {
    if (engine::Rigidbody* body = Body()) {
        body->AddForce(direction * value, mode);
    }
}

// Callers set pullPoint first. The direction has unit length, so ApplyForce's value alone sets the
// strength, and the angle runs from 0 for a point straight ahead to 180 for one behind.
void ApplyForceOnDrift_Base::SetPullDirection() {
    const engine::Rigidbody* body = Body();
    const engine::Transform* car = vehicleTransform.get();
    if (body == nullptr || car == nullptr) {
        return;
    }
    pullDirection = (pullPoint - body->position()).normalized();
    forceAngle = engine::Vector3::Angle(pullDirection, car->forward());
}

bool ApplyForceOnDrift_Base::IsOwnCar(const engine::Transform* car) const {
    // The null test matters because a null argument would otherwise equal a lost vehicleTransform
    // and pass as this car.
    return car != nullptr && car == vehicleTransform.get();
}

void ApplyForceOnDrift_Base::OnResetCar(engine::Transform* car) {
    if (!IsOwnCar(car)) {
        return;
    }
    isCarResettedRecently = true;
    // A second reset during the wait starts the full time again.
    resetTimer = RESET_TIMER_MAX_VALUE;
}

void ApplyForceOnDrift_Base::Subscribe() {
    RaceEvents::OnResetCar.Subscribe(this, &ApplyForceOnDrift_Base::OnResetCar);
}

void ApplyForceOnDrift_Base::Unsubscribe() {
    RaceEvents::OnResetCar.Unsubscribe(this, &ApplyForceOnDrift_Base::OnResetCar);
}

void ApplyForceOnDrift_Base::OnEnable() {
    Subscribe();
}

void ApplyForceOnDrift_Base::OnDisable() {
    // Mirrors OnEnable, so a disabled assist no longer receives resets and enabling it again does
    // not subscribe twice.
    Unsubscribe();
}

// A cloned car copies these references from its source; without the remap it would push the
// source's body and answer to the source's resets.
void ApplyForceOnDrift_Base::RemapReferences(const engine::CloneMap& map) {
    map.Remap(karvoProxyController);
    map.Remap(vehicleRigidbody);
    map.Remap(vehicleTransform);
}

} // namespace Zentavo::InGameSystem
