#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/catalogue/garagecameras/GarageCinematicCamSetter.h"

namespace Zentavo::CarSystem {

class GarageCinematicController;

// Calls the hooks of the garage's idle cinematics in the garage's order: the cinematic cameras
// learn how to find the active car's spot at creation and listen from enabling on, before any car
// is placed; the cinematics take their sequences and the UI they hide when the scene starts.
class GarageCinematicDriver : public engine::MonoBehaviour {
public:
    GarageCinematicDriver() = default;
    GarageCinematicDriver(const GarageCinematicDriver& other) = default;

    engine::WeakRef<GarageCinematicCamSetter> camSetter;
    engine::WeakRef<GarageCinematicController> cinematics;
    GarageCinematicCamSetter::SpotOfActiveCar spotOfActiveCar;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

} // namespace Zentavo::CarSystem
