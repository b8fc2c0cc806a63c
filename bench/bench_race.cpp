#include "engine/assets/Resources.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/races/AICarHolder.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/shell/GameStartup.h"
#include "game/shell/autoplay/AutoplayDriver.h"
#include "tests/ConsentApproved.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>

// One whole street race, from loading the race scene to the game-over screens: the player and seven
// opponents with every car component and the engine sound on, headless on a fixed frame. The
// player's car is driven by the scripted player through its own keys. Each iteration is one race.

namespace {

using Clock = std::chrono::steady_clock;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr std::size_t Opponents = 7;
// More than any street race takes; a race that runs out of it counts what it ran.
constexpr int FrameLimit = 30000;

// Wall time per phase of the frame: what the physics steps and the rest of the frame cost.
struct PhaseTimer {
    Clock::time_point frameStart;
    Clock::time_point inputStart;
    double physics = 0.0;
    double rest = 0.0;
};

// The game booted once on an in-memory store, the lowest class's street races given seven
// opponents.
struct Game {
    engine::ManualClock clock;
    engine::ClockOverride fixedClock{clock};
    engine::LogCapture quiet;

    Game() {
        engine::EngineModules::Install();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
        engine::Random::InitState(5);
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        for (int i = 0; i < 10; ++i) {
            engine::Engine::Step(FrameSeconds);
        }
        auto* series = engine::Resources::Load<Zentavo::CarSystem::RaceCategoryListHolder_SO>(
            "RaceList_E_Street_Series");
        for (Zentavo::CarSystem::Race_SO_Base* race : series->RaceSoList()) {
            auto& field = race->AICarHolderList();
            while (!field.empty() && field.size() < Opponents) {
                Zentavo::CarSystem::AICarHolder copy;
                copy.SetCarDatabase(field.front().CarDatabase());
                field.push_back(copy);
            }
        }
    }
    ~Game() {
        Zentavo::Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }
};

void BM_StreetRaceWithSevenOpponents(benchmark::State& state) {
    Game game;
    PhaseTimer timer;
    engine::ScopedHook startHook(engine::EnginePhase::FrameStart, [&] { timer.frameStart = Clock::now(); });
    engine::ScopedHook inputHook(engine::EnginePhase::Input, [&] {
        timer.inputStart = Clock::now();
        timer.physics += std::chrono::duration<double>(timer.inputStart - timer.frameStart).count();
    });
    engine::ScopedHook endHook(engine::EnginePhase::FrameEnd, [&] {
        timer.rest += std::chrono::duration<double>(Clock::now() - timer.inputStart).count();
    });
    std::int64_t frames = 0;
    std::int64_t races = 0;
    for (auto _ : state) {
        std::ostringstream lines;
        Zentavo::Autoplay::AutoplayDriver driver(lines, 1);
        for (int frame = 0; frame < FrameLimit && !driver.Done(); ++frame) {
            driver.BeforeFrame();
            engine::Engine::Step(FrameSeconds);
            driver.AfterFrame();
            ++frames;
        }
        races += driver.FinishedRaces();
    }
    const double simulated = static_cast<double>(frames) * FrameSeconds;
    const double wall = timer.physics + timer.rest;
    state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["race_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["physics_share"] = wall > 0.0 ? timer.physics / wall : 0.0;
    state.counters["races_finished"] = static_cast<double>(races);
}

} // namespace

BENCHMARK(BM_StreetRaceWithSevenOpponents)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
