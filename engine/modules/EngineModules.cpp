/*
 * Wires the per-frame module updates and one shared reset into the engine's phases, guarded by a
 * process-wide flag so that the hooks are added only once.
 */
#include "engine/modules/EngineModules.h"

#include "engine/animation/TimeScaleController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/MainThreadQueue.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {
// Never set back to false, not even by the reset hook, so Install has no effect after its first
// call.
bool installed = false;
}

void EngineModules::Install() {
    if (installed) {
        return;
    }
    installed = true;
    CameraSystem::Install();
    Engine::AddHook(
        EnginePhase::Input, [] { InputSystem::Update(); }, 0, "input");
    UIEventSystem::Install();
    HttpClient::Install();
    MainThreadQueue::Install();
    Engine::AddHook(
        EnginePhase::Update, [] { TweenManager::Update(Time::deltaTime, Time::unscaledDeltaTime); }, 0,
        "tweens");
    // Audio is given only the unscaled delta, while the tweens receive both.
    Engine::AddHook(
        EnginePhase::EndOfFrame, [] { AudioSystem::Update(Time::unscaledDeltaTime); }, 0, "audio");
    Engine::AddHook(
        EnginePhase::Reset,
        [] {
            TweenManager::Clear();
            TimeScaleController::Reset();
            InputSystem::Reset();
            AudioSystem::Reset();
        },
        0, "module reset");
}

bool EngineModules::IsInstalled() {
    return installed;
}

} // namespace engine
