// Start-up to the main menu: from an engine that has just come up (no content read, no progress
// loaded) through the start-up of the persistent objects, the first scene, the loading popup and
// the main menu's load, to the main menu's scene-ready, with network time off. The time is the
// sum of the frames run (simulated at 60 frames a second, stepped as fast as the machine allows),
// so it is what the game costs, not the frames it waits.
//
// Counters: frames to scene-ready, and the milliseconds of the first phase (registration,
// content, progress and the persistent objects) apart from the frames after it.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/modules/EngineModules.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/GameStartup.h"
#include "tests/ConsentApproved.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int MaxFrames = 600;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_StartupToMainMenu(benchmark::State& state) {
    setenv("ZENTAVO_NTP_HOST", "", 1);
    engine::EngineModules::Install();
    // Each start says the main menu is ready; twenty of those say nothing new.
    const engine::LogLevel previousLevel = engine::Debug::MinimumLevel();
    engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
    double bootMs = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
        testsupport::ApproveConsent();
        bool ready = false;
        Zentavo::Common::EventManager::OnSceneReadyToPlay.Subscribe(&ready, [&ready] {
            ready = Zentavo::Common::GlobalVariablesHolder_SO::Instance().IsMainMenuScene;
        });
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        Zentavo::Managers::GameStartup::Boot();
        bootMs = MillisecondsSince(start);
        frames = 0;
        while (!ready && frames < MaxFrames) {
            engine::Engine::Step(1.0f / 60.0f);
            ++frames;
        }

        state.PauseTiming();
        if (!ready) {
            state.SkipWithError("the main menu never became ready");
        }
        Zentavo::Common::EventManager::OnSceneReadyToPlay.Unsubscribe(&ready);
        state.ResumeTiming();
    }
    state.counters["frames_to_ready"] = frames;
    state.counters["boot_ms"] = bootMs;
    engine::Engine::Reset();
    engine::PlayerPrefs::SetStore(nullptr);
    engine::Debug::SetMinimumLevel(previousLevel);
}

} // namespace

BENCHMARK(BM_StartupToMainMenu)->Unit(benchmark::kMillisecond)->Iterations(20);
