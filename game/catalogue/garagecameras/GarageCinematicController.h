#pragma once

#include "engine/camera/CameraDirector.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "game/catalogue/garagecameras/GarageLiveCamera.h"

#include <vector>

namespace engine {
class Canvas;
class Image;
} // namespace engine

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::CarSystem {

// Plays a random garage cinematic, with the UI hidden, when the player has left the garage idle,
// and ends it at the next touch, bringing back the UI and the orbit camera where it was. Every
// cinematic plays once before any plays again.
class GarageCinematicController : public engine::MonoBehaviour {
public:
    static constexpr const char* masterCanvasName = "Canvas - MasterCanvas";

    GarageCinematicController() = default;
    GarageCinematicController(const GarageCinematicController& other) = default;

    std::vector<engine::WeakRef<engine::CameraDirector>> directors;
    Common::MainMenuVariables_SO* mainMenuVariables_SO = nullptr;
    std::vector<engine::WeakRef<engine::CameraDirector>> directorList;
    GarageLiveCamera live;
    float x_AxisForCarCameraAfterTimeline = 0.0f;
    float y_AxisForCarCameraAfterTimeline = 0.0f;
    engine::WeakRef<engine::Canvas> canvas;
    engine::WeakRef<engine::CameraDirector> lastActiveDirector;
    engine::WeakRef<engine::Image> blackScreen;
    engine::Color color;
    bool isRandomSet = false;

    void StartInit();
    void OnEnableInit();
    void OnDisableInit();

    // Stops the running cinematic and starts another.
    void PlayNextCinematic();
    void SetCinematic();
    void StopCinematic();

private:
    void OnIdleMovement();
    void OnCameraLive(engine::VirtualCamera* camera);
    void OnDirectorPlayed(engine::CameraDirector* director);
    void OnDirectorStopped(engine::CameraDirector* director);
    void Attach(engine::CameraDirector& director);
    void Detach(engine::CameraDirector& director);
    void SetCanvasEnabled(bool value);
    void SetChangeCarWithClickAllowed(bool value);
    engine::Routine RestoreOrbitAtEndOfFrame();
};

} // namespace Zentavo::CarSystem
