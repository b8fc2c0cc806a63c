#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/MonoBehaviour.h"

#include <functional>
#include <vector>

namespace Zentavo::CarSystem {

// Keeps the cameras of the garage cinematics on the active car: on its spot once all garage cars
// are placed, and on whatever the orbit camera films when the rig changes to one.
class GarageCinematicCamSetter : public engine::MonoBehaviour {
public:
    using SpotOfActiveCar = std::function<engine::Transform*()>;

    GarageCinematicCamSetter() = default;
    GarageCinematicCamSetter(const GarageCinematicCamSetter& other) = default;

    std::vector<engine::WeakRef<engine::VirtualCamera>> carCams;

    // `spotOfActiveCar` answers the spot that holds the active car (nullptr when none does).
    void AwakeInit(SpotOfActiveCar spotOfActiveCar);
    void OnEnableInit();
    void OnDisableInit();

private:
    void OnAllCarsInGarageAreInstantiated();
    void OnCameraChanged(engine::VirtualCamera* camera);
    void Aim(engine::Transform* follow, engine::Transform* lookAt);

    SpotOfActiveCar instantiatePosHolder;
};

} // namespace Zentavo::CarSystem
