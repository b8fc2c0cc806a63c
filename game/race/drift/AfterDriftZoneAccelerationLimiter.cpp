/*
 * Lowers the car's final drive ratio after it leaves a drift zone and raises it again over time.
 * The drift zone event only records the zone and starts a timer; UpdateInit then writes the ratio
 * to the proxy on each call while that timer runs. DelayInit must have sampled the full ratio
 * first, because both ends of the blend come from it.
 */
#include "game/race/drift/AfterDriftZoneAccelerationLimiter.h"

#include "engine/core/Transform.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/race/drift/DriftZone.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::InGameSystem {

void AfterDriftZoneAccelerationLimiter::Init(CarReferenceHolderOnCarPrefab& carReferenceHolder) {
    CarComponent::Init(carReferenceHolder);
    _tr = transform();
    karvoProxyControllerBase = GetComponent<KARVOTranslator::KarvoProxyControllerBase>();
}

void AfterDriftZoneAccelerationLimiter::DelayInit() {
    if (const KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyControllerBase.get()) {
        // Reads whatever ratio the proxy has now, so running this during a limit would take the
        // lowered value as the full one.
        finalRatio = proxy->KARVO_FinalRatio();
        finalLowestRatio = finalRatio * LerpRatio;
    }
}

void AfterDriftZoneAccelerationLimiter::Bind() {
    _tr = transform();
    karvoProxyControllerBase = GetComponent<KARVOTranslator::KarvoProxyControllerBase>();
    DelayInit();
}

void AfterDriftZoneAccelerationLimiter::OnEnableInit() {
    EventManager::OnDriftZoneEntered.Subscribe(this, &AfterDriftZoneAccelerationLimiter::OnDriftZoneEntered);
}

void AfterDriftZoneAccelerationLimiter::OnDisableInit() {
    EventManager::OnDriftZoneEntered.Unsubscribe(this,
                                                 &AfterDriftZoneAccelerationLimiter::OnDriftZoneEntered);
}

void AfterDriftZoneAccelerationLimiter::OnDriftZoneEntered(bool entered, engine::Transform* car,
                                                           DriftZone* zone) {
    // The event carries the car concerned, so other cars' zone changes are dropped here.
    if (car == nullptr || car != _tr.get() || zone == nullptr) {
        return;
    }
    if (entered) {
        lastDriftZone = zone;
    } else if (zone == lastDriftZone.get()) {
        lastDriftZone = nullptr;
        limitTimer = LerpTime;
    }
}

void AfterDriftZoneAccelerationLimiter::UpdateInit(float deltaTime) {
    KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyControllerBase.get();
    if (proxy == nullptr || !proxy->IsAfterDriftZoneAccelerationLimiterActive) {
        return;
    }
    // The last step can carry the timer below zero, so the next call writes the exact full ratio
    // and sets zero, the idle state.
    if (limitTimer < 0.0f) {
        proxy->SetKARVO_FinalRatio(finalRatio);
        limitTimer = 0.0f;
    } else if (limitTimer > 0.0f) {
        limitTimer -= deltaTime;
        // For a full ratio of 4 and a lowest of 2, 1.25 s left gives 4 + 0.5 * (2 - 4) = 3.
        proxy->SetKARVO_FinalRatio(finalRatio + (limitTimer / LerpTime) * (finalLowestRatio - finalRatio));
    }
}

} // namespace Zentavo::InGameSystem
