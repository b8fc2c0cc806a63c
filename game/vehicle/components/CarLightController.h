#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/vehicle/components/CarComponent.h"

#include <memory>

namespace engine {
class Material;
}

namespace Zentavo::InGameSystem {

// Lights the car's brake lights while the driver brakes, through the intensity of the brake-light
// material of the car's own renderer.
class CarLightController : public CarComponent, public Interface::IUpdateInit {
public:
    // Brake input above this lights the brake lights.
    static constexpr float brakeInputThreshold = 0.1f;

    // The shader property id of "_Intensity".
    static int _Intensity();

    CarLightController() = default;
    CarLightController(const CarLightController& other) = default;

    float brakeLightOffIntensity = 0.0f;
    float brakeLightOnIntensity = 1.0f;
    std::shared_ptr<engine::Material> brakeLightMaterial;
    bool isBrakeLightOn = false;

    // Takes this car's own copy of the brake-light material and lights it.
    void Init(CarReferenceHolderOnCarPrefab& carReferenceHolder) override;
    void SetBrakeLight(bool on);
    void UpdateInit(float deltaTime) override;
};

} // namespace Zentavo::InGameSystem
