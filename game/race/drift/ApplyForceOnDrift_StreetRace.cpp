/*
 * Pushes a sliding car along a drift zone's path and holds its speed under a slowly rising cap
 * while the drift lasts. OnDriftZoneEntered records which zone the car is in, and CheckForce hands
 * each step to ZoneAssist, which reads that record. ZoneAssist treats a drift as one stretch,
 * marked by isSpeedOnDriftStartedSet, with extra work on its first step and on the step after it
 * ends. The body's own drag has to be recorded by SetInitialRigidbodyForDrift before ZoneAssist
 * restores it, and Init finds the AI proxy that zone events later adjust.
 */
#include "game/race/drift/ApplyForceOnDrift_StreetRace.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/race/drift/DriftZone.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

float ClassBonus(Common::CarClass carClass) {
    switch (carClass) {
    case Common::CarClass::E:
        return 0.0f;
    case Common::CarClass::D:
        return 7.0f;
    case Common::CarClass::C:
        return 8.0f;
    case Common::CarClass::B:
        return 9.0f;
    case Common::CarClass::A:
        return 10.0f;
    }
    // A value with no case above gets no bonus, the same as class E.
    return 0.0f;
}

void SetFlag(Common::BoolVariable* flag, bool value) {
    if (flag != nullptr) {
        flag->SetValue(value);
    }
}

} // namespace

float ApplyForceOnDrift_StreetRace::ZoneForceFactor(Common::CarClass carClass, bool isAI,
                                                    float extraApplyForceOnDriftRatio) {
    // A player's class B car gets 35 + 9 = 44; an AI car of that class with an extra ratio of 0.5
    // gets 44 × 1.5 = 66.
    const float factor = DriftZoneForceFactor + ClassBonus(carClass);
    return isAI ? factor * (1.0f + extraApplyForceOnDriftRatio) : factor;
}

void ApplyForceOnDrift_StreetRace::Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) {
    ApplyForceOnDrift_Base::Init(holder);
    // Derived again on each Init, so a reset threshold of 95 gives 90 and a value set directly on
    // this field is overwritten.
    driftZone_maxAngleToStopForce = driftZone_driftAngleResetThreshold - 5.0f;
    if (holder != nullptr && holder->PlayerType() == Common::CarPlayerType::AI) {
        karvoAiProxyController = GetComponent<KARVOTranslator::AIKarvoProxyController>();
    }
    lineDrawerHelper.Destroy();
    isInDriftZone = false;
}

void ApplyForceOnDrift_StreetRace::SetInitialRigidbodyForDrift() {
    if (const engine::Rigidbody* body = Body()) {
        // Read these while the body has its normal drag: taken during a zone drift,
        // DragInZoneDrift would become the value restored afterwards. Without a body the header's
        // defaults stay.
        dragValueRB_Original = body->drag;
        angularDragValueRB_Original = body->angularDrag;
    }
}

void ApplyForceOnDrift_StreetRace::SetForceFactor() {
    // With no holder or no car entry the car counts as class E. Here the AI proxy component makes
    // a car an AI car, not the player type that Init asks for.
    const auto* holder = GetComponent<CarSystem::CarDatabaseHolder>();
    const CarSystem::CarDatabase_SO* car = holder != nullptr ? holder->CarDatabaseSO() : nullptr;
    const Common::CarClass carClass = car != nullptr ? car->CarClass() : Common::CarClass::E;
    const KARVOTranslator::AIKarvoProxyController* ai =
        GetComponent<KARVOTranslator::AIKarvoProxyController>();
    driftZone_ForceFactor =
        ZoneForceFactor(carClass, ai != nullptr, ai != nullptr ? ai->ExtraApplyForceOnDriftRatio : 0.0f);
}

void ApplyForceOnDrift_StreetRace::CheckForce() {
    ZoneAssist();
}

// ZoneAssist calls this on each step without a zone drift, so a drag that other code sets on the
// body lasts only until the next such step.
void ApplyForceOnDrift_StreetRace::RestoreRigidbodyDrag() {
    if (engine::Rigidbody* body = Body()) {
        body->drag = dragValueRB_Original;
        body->angularDrag = angularDragValueRB_Original;
    }
}

void ApplyForceOnDrift_StreetRace::ZoneAssist() {
    engine::Rigidbody* body = Body();
    KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get();
    const DriftZone* zone = activeDriftZone.get();
    engine::Transform* car = vehicleTransform.get();
    // Straightening to 5 degrees or less, or a steering timer at 1 s, ends the drift even inside
    // the zone. Sliding again there starts a new drift with a new cap and path.
    const bool zoneDrifting = isInDriftZone && zone != nullptr && DriftAngle() > MinDriftAngle &&
                              steeringTimer < steeringTimeThreshold;
    if (!zoneDrifting || body == nullptr || car == nullptr) {
        RestoreRigidbodyDrag();
        // The flag makes this run once per drift, so the vehicle layer is told of straightMode on
        // the change and not on each step.
        if (isSpeedOnDriftStartedSet) {
            isSpeedOnDriftStartedSet = false;
            GearDown();
            speedOnDriftStarted = body != nullptr ? body->velocity().magnitude() : 0.0f;
            RaceEvents::SetCarBehaviour(car, straightMode);
        }
        return;
    }
    const float step = engine::Time::fixedDeltaTime;
    if (!isSpeedOnDriftStartedSet) {
        isSpeedOnDriftStartedSet = true;
        // A drift begun at a body speed of 30 starts with a cap of 33. The path is also chosen
        // only now, so the car keeps to one path through the drift.
        speedOnDriftStarted = body->velocity().magnitude() + SpeedCapMargin;
        driftZonePathIndex = zone->FindBestPath(*car);
        RaceEvents::SetCarBehaviour(car, driftMode);
    }
    // The order matters: the direction is set for this step's pull point, and the push below uses
    // pullDirection and forceAngle.
    pullPoint = zone->GetTargetPullPoint(driftZonePathIndex, body->position());
    lineDrawerHelper.DrawLineInGameView(body->position(), pullPoint, engine::Color::green());
    SetPullDirection();
    body->drag = DragInZoneDrift;

    // A missing proxy reads as speed 0, which fails the default threshold of 20, so there is no
    // push.
    const float kitSpeed = proxy != nullptr ? proxy->KARVO_Speed() : 0.0f;
    if (kitSpeed > driftZone_autoDriftForceSpeedTreshold && forceAngle < driftZone_maxAngleToStopForce &&
        WheelsOnGround()) {
        // Nitro input adds to the base of 1: a factor of 44 pushes with 44 at no nitro and 88 at
        // an input of 1.
        ApplyForce(driftZone_ForceFactor * (NitroInput() + nitroFactor), pullDirection,
                   driftZone_ForceMode());
        isCounterSteerForDrifting = true;
        // The timer runs down only on steps that hold the brake, so time spent below the angle or
        // speed limit does not use it up.
        if (handBrakeTimer > 0.0f && proxy != nullptr) {
            if (DriftAngle() > HandBrakeMinDriftAngle && kitSpeed > HandBrakeMinSpeed) {
                proxy->SetKARVO_SetHandBrake(1.0f);
                handBrakeTimer -= step;
            } else {
                proxy->SetKARVO_SetHandBrake(0.0f);
            }
        }
    }

    const engine::Vector3 velocity = body->velocity();
    float speed = velocity.magnitude();
    // Only the length of the velocity is cut; its direction stays, so the slide is not turned.
    if (speed > speedOnDriftStarted) {
        body->SetVelocity(velocity.normalized() * speedOnDriftStarted);
        speed = speedOnDriftStarted;
    }
    // The cap rises only while the car gains speed: with a step of 0.02 s, a cap of 33 becomes
    // 33.06. Steady or falling speed leaves it alone.
    if (speed > speedOnPreviousFrame) {
        speedOnDriftStarted += SpeedCapMargin * step;
    }
    speedOnPreviousFrame = speed;
}

void ApplyForceOnDrift_StreetRace::OnDriftZoneEntered(bool entered, engine::Transform* car, DriftZone* zone) {
    if (!IsOwnCar(car) || zone == nullptr) {
        return;
    }
    KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get();
    if (entered) {
        isInDriftZone = true;
        SetFlag(activeCarKarvoVarHolder != nullptr ? activeCarKarvoVarHolder->isInDriftZone : nullptr, true);
        activeDriftZone = zone;
        if (proxy != nullptr) {
            // Decided once, from the speed at entry; slowing down inside the zone does not change
            // it here.
            proxy->SetKARVO_EngineBrakeInDriftZone(proxy->KARVO_Speed() > zone->EngineBrakeSpeedLimit());
        }
        if (zone->UseHandBrakeInZone()) {
            handBrakeTimer = HandBrakeTimeInZone;
        }
        // The index was chosen on the previous zone's paths, and ZoneAssist picks one only when a
        // drift starts, so a drift carried into this zone needs a new choice.
        if (isSpeedOnDriftStartedSet && car != nullptr) {
            driftZonePathIndex = zone->FindBestPath(*car);
        }
    } else if (zone == activeDriftZone.get()) {
        // Only leaving the recorded zone counts. If zones overlap and the car enters B before it
        // leaves A, leaving A keeps B active.
        isInDriftZone = false;
        SetFlag(activeCarKarvoVarHolder != nullptr ? activeCarKarvoVarHolder->isInDriftZone : nullptr, false);
        if (proxy != nullptr) {
            proxy->SetKARVO_EngineBrakeInDriftZone(false);
        }
    }
    if (KARVOTranslator::AIKarvoProxyController* ai = karvoAiProxyController.get()) {
        ai->SetDriftZoneSpeed(0.0f, entered ? AIInputMultiplierInZone : 1.0f);
    }
}

void ApplyForceOnDrift_StreetRace::Subscribe() {
    // The base handles its own events, so both overrides must call it, and an event added here
    // needs its match in Unsubscribe.
    ApplyForceOnDrift_Base::Subscribe();
    EventManager::OnDriftZoneEntered.Subscribe(this, &ApplyForceOnDrift_StreetRace::OnDriftZoneEntered);
}

void ApplyForceOnDrift_StreetRace::Unsubscribe() {
    ApplyForceOnDrift_Base::Unsubscribe();
    EventManager::OnDriftZoneEntered.Unsubscribe(this, &ApplyForceOnDrift_StreetRace::OnDriftZoneEntered);
}

void ApplyForceOnDrift_StreetRace::RemapReferences(const engine::CloneMap& map) {
    // The copy constructor copies references as they stand, so each one this class adds is passed
    // through the clone map here.
    ApplyForceOnDrift_Base::RemapReferences(map);
    map.Remap(karvoAiProxyController);
    map.Remap(activeDriftZone);
}

} // namespace Zentavo::InGameSystem
