#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/vehicle/components/CarComponent.h"

#include <memory>

namespace engine {
class Camera;
class Material;
} // namespace engine

namespace Zentavo::InGameSystem {

// The player's speed blur: a blur camera under the main camera draws through a material whose
// "Alpha" rises from nothing at startBlurAtSpeed to full at startBlurAtSpeed + maximizeBlurAtSpeed
// (km/h). Without a blur camera under the main camera it does nothing.
class CarBlurCameraController : public CarComponent, public Interface::IUpdateInit {
public:
    static constexpr const char* AlphaProperty = "Alpha";

    CarBlurCameraController() = default;
    CarBlurCameraController(const CarBlurCameraController& other);

    float startBlurAtSpeed = 30.0f;
    float maximizeBlurAtSpeed = 200.0f;
    engine::WeakRef<engine::Camera> mainCamera;
    engine::WeakRef<engine::Camera> blurCamera;
    std::shared_ptr<engine::Material> _material;
    int blurId = 0;
    bool hasObjects = false;

    // The blur's strength at a speed.
    float BlurAt(float speed) const;

    void DelayInit() override;
    void UpdateInit(float deltaTime) override;
};

} // namespace Zentavo::InGameSystem
