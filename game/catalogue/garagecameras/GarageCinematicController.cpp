/*
 * Plays a random garage cinematic when the player is idle and puts the view back when it stops.
 * The idle event leads to SetCinematic, which picks from directorList, hooks the director's events
 * and hides the canvas; StopCinematic undoes this and takes the director off the list. The played
 * and stopped handlers save and restore the live orbit's axis values around the cinematic.
 * StartInit has to run first, since it fills directorList and records the black screen's colour.
 */
#include "game/catalogue/garagecameras/GarageCinematicController.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"

namespace Zentavo::CarSystem {

using CommonEvents = Zentavo::Common::EventManager;

void GarageCinematicController::StartInit() {
    if (engine::GameObject* master = engine::GameObject::Find(masterCanvasName)) {
        canvas = master->GetComponent<engine::Canvas>();
    }
    if (const engine::Image* screen = blackScreen.get()) {
        color = screen->color;
    }
    // A working copy: stopped cinematics are removed from it, while directors stays whole to
    // refill it.
    directorList = directors;
}

void GarageCinematicController::OnEnableInit() {
    CommonEvents::OnMainMenuCameraIdleMovement.Subscribe(this, &GarageCinematicController::OnIdleMovement);
    CommonEvents::OnMainMenuCameraBackFromIdleMovement.Subscribe(this,
                                                                 &GarageCinematicController::StopCinematic);
    CommonEvents::OnCameraRigCameraLive.Subscribe(this, &GarageCinematicController::OnCameraLive);
}

void GarageCinematicController::OnDisableInit() {
    CommonEvents::OnMainMenuCameraIdleMovement.Unsubscribe(this, &GarageCinematicController::OnIdleMovement);
    CommonEvents::OnMainMenuCameraBackFromIdleMovement.Unsubscribe(this,
                                                                   &GarageCinematicController::StopCinematic);
    CommonEvents::OnCameraRigCameraLive.Unsubscribe(this, &GarageCinematicController::OnCameraLive);
}

void GarageCinematicController::OnCameraLive(engine::VirtualCamera* camera) {
    live.Take(camera, false);
}

void GarageCinematicController::OnIdleMovement() {
    if (!CommonEvents::HasCurrentPopUp()) {
        SetCinematic();
    }
}

void GarageCinematicController::PlayNextCinematic() {
    // Stopping first clears isRandomSet; otherwise SetCinematic would return at once.
    StopCinematic();
    SetCinematic();
}

void GarageCinematicController::SetCinematic() {
    // The idle event repeats every frame while the player is away, and this keeps the first choice
    // running.
    if (isRandomSet) {
        return;
    }
    // The last cinematic of the list is chosen only when it is the last one left.
    const int count = static_cast<int>(directorList.size());
    // With three left the draw gives 0 or 1; with one left the range is 0 to 0 and gives 0.
    const int index = engine::Random::Range(0, count - 1);
    isRandomSet = true;
    lastActiveDirector = index < count ? directorList[static_cast<std::size_t>(index)] : nullptr;
    if (engine::CameraDirector* director = lastActiveDirector.get()) {
        // Attached before Play so that OnDirectorPlayed hears the start.
        Attach(*director);
        director->Play();
    }
    SetCanvasEnabled(false);
}

void GarageCinematicController::StopCinematic() {
    if (engine::CameraDirector* director = lastActiveDirector.get()) {
        // Stopped while still attached, so that OnDirectorStopped hears it and the orbit is
        // restored.
        director->Stop();
        Detach(*director);
        std::erase(directorList, lastActiveDirector);
        // Forgotten once stopped: a later stop without a new cinematic must not drop it again
        // from a refilled list.
        lastActiveDirector.reset();
    }
    isRandomSet = false;
    // With three cinematics the third stop empties the list, and all three go back into it.
    if (directorList.empty()) {
        directorList = directors;
    }
    SetCanvasEnabled(true);
    if (engine::Image* screen = blackScreen.get()) {
        // The colour recorded in StartInit with zero alpha makes the screen clear, whatever alpha
        // it was left with.
        screen->color = engine::Color(color.r, color.g, color.b, 0.0f);
    }
}

void GarageCinematicController::OnDirectorPlayed(engine::CameraDirector* director) {
    (void)director;
    // The flag is false when a cinematic starts and true when it stops.
    EventManager::CinematicPlayed(false);
    SetChangeCarWithClickAllowed(false);
    if (engine::CameraOrbit* orbit = live.Orbit()) {
        x_AxisForCarCameraAfterTimeline = orbit->horizontalAxis.Value;
        y_AxisForCarCameraAfterTimeline = orbit->verticalAxis.Value;
    }
}

void GarageCinematicController::OnDirectorStopped(engine::CameraDirector* director) {
    (void)director;
    EventManager::CinematicPlayed(true);
    if (isActiveAndEnabled()) {
        StartCoroutine(RestoreOrbitAtEndOfFrame());
    } else if (engine::CameraOrbit* orbit = live.Orbit()) {
        // The garage is going away: there is no end of frame to wait for.
        orbit->horizontalAxis.Value = x_AxisForCarCameraAfterTimeline;
        orbit->verticalAxis.Value = y_AxisForCarCameraAfterTimeline;
    }
    SetChangeCarWithClickAllowed(true);
}

engine::Routine GarageCinematicController::RestoreOrbitAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    // Asked again after the wait, because the live camera may have changed or gone by then.
    if (engine::CameraOrbit* orbit = live.Orbit()) {
        orbit->horizontalAxis.Value = x_AxisForCarCameraAfterTimeline;
        orbit->verticalAxis.Value = y_AxisForCarCameraAfterTimeline;
    }
}

void GarageCinematicController::Attach(engine::CameraDirector& director) {
    director.played.Subscribe(this, &GarageCinematicController::OnDirectorPlayed);
    director.stopped.Subscribe(this, &GarageCinematicController::OnDirectorStopped);
}

void GarageCinematicController::Detach(engine::CameraDirector& director) {
    director.played.Unsubscribe(this, &GarageCinematicController::OnDirectorPlayed);
    director.stopped.Unsubscribe(this, &GarageCinematicController::OnDirectorStopped);
}

void GarageCinematicController::SetCanvasEnabled(bool value) {
    if (engine::Canvas* master = canvas.get()) {
        master->SetEnabled(value);
    }
}

void GarageCinematicController::SetChangeCarWithClickAllowed(bool value) {
    Common::BoolVariable* allowed =
        mainMenuVariables_SO != nullptr ? mainMenuVariables_SO->IsChangeCarWithClickOnCarAllowed() : nullptr;
    // Without the variables asset there is no flag to set, and nothing happens.
    if (allowed != nullptr) {
        allowed->Value = value;
    }
}

} // namespace Zentavo::CarSystem
