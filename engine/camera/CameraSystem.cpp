/*
 * Ties the camera rig to the engine's phases: Install registers the hooks, and these call the same
 * update functions that can be stepped by hand. Directors run in the earlier phase, so the brains
 * show what the directors changed in that frame.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDirector.h"
#include "engine/camera/CameraInput.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
bool installed = false;
}

void CameraSystem::Install() {
    // Without this guard a second call would add the hooks again and directors would move twice
    // per frame.
    if (installed) {
        return;
    }
    installed = true;
    Engine::AddHook(
        EnginePhase::Update, [] { UpdateDirectors(Time::deltaTime, Time::unscaledDeltaTime); }, 10,
        "camera directors");
    Engine::AddHook(
        EnginePhase::LateUpdate, [] { UpdateBrains(); }, 100, "camera brains");
    Engine::AddHook(
        EnginePhase::Reset, [] { CameraInput::Reset(); }, 0, "camera reset");
}

bool CameraSystem::IsInstalled() {
    return installed;
}

void CameraSystem::UpdateDirectors(float scaledDelta, float unscaledDelta) {
    for (CameraDirector* director : CameraDirector::AllEnabled()) {
        director->Tick(scaledDelta, unscaledDelta);
    }
}

void CameraSystem::UpdateBrains() {
    for (CameraBrain* brain : CameraBrain::AllEnabled()) {
        // Brains with another update method are passed over, so this step does not update them.
        if (brain->updateMethod == CameraBrain::UpdateMethod::LateUpdate) {
            brain->ManualUpdate();
        }
    }
}

} // namespace engine
