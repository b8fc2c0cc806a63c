#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/components/CarComponent.h"

namespace engine {
class Transform;
}

namespace Zentavo::InGameSystem {

class CarCheckPointController;

// Reports the player's car being put back on the track to analytics: the checkpoint it was reset
// onto and the track's first additive scene (the track's own scene when it has none). Race-only; a
// reset of another car is not this car's and is not reported.
class AnalyticsCarComponent : public CarComponent {
public:
    AnalyticsCarComponent() = default;
    AnalyticsCarComponent(const AnalyticsCarComponent& other) = default;

    engine::WeakRef<CarCheckPointController> _carCheckPointController;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnResetCar(engine::Transform* carTransform);
};

} // namespace Zentavo::InGameSystem
