#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/vehicle/components/CarComponent.h"

namespace engine {
class Transform;
}

namespace Zentavo::KARVOTranslator {
class KarvoProxyControllerBase;
}

namespace Zentavo::InGameSystem {

class DriftZone;

// On an opponent's car: after the car leaves the drift zone it last entered, its final drive ratio
// drops to half and climbs back linearly to the full ratio over LerpTime, so opponents do not
// shoot out of corners. It works only while the car's proxy has the limiter switched on (the race
// set-up turns it off for opponents far above the player).
class AfterDriftZoneAccelerationLimiter : public CarComponent, public Interface::IUpdateInit {
public:
    static constexpr float LerpTime = 2.5f;
    static constexpr float LerpRatio = 0.5f;

    AfterDriftZoneAccelerationLimiter() = default;
    AfterDriftZoneAccelerationLimiter(const AfterDriftZoneAccelerationLimiter& other) = default;

    engine::WeakRef<engine::Transform> _tr;
    engine::WeakRef<DriftZone> lastDriftZone;
    float limitTimer = 0.0f;
    engine::WeakRef<KARVOTranslator::KarvoProxyControllerBase> karvoProxyControllerBase;
    // The kit's ratio one frame after the car was set up, and half of it.
    float finalRatio = 0.0f;
    float finalLowestRatio = 0.0f;

    void Init(CarReferenceHolderOnCarPrefab& carReferenceHolder) override;
    void DelayInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

    void OnDriftZoneEntered(bool entered, engine::Transform* car, DriftZone* zone);
    // Takes the car's transform, proxy and current ratio at once (what Init and DelayInit do).
    void Bind();
};

} // namespace Zentavo::InGameSystem
