#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/ai/KARVO_AISteeringController.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/vehicle/testground/TestRaceDriver.h"
#include "game/vehicle/testground/TestTrack.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

// The full field of a street race, the player and seven opponents, driving laps of the test track.
// The player's car is driven as a scripted player would: automatic gas, steering from the car's
// own route finder. Each iteration is one frame of one physics step (0.02 s of race time).

namespace {

using Clock = std::chrono::steady_clock;
using Zentavo::Common::CarControlType;
using Zentavo::Common::RaceType;

constexpr float Step = 0.02f;
constexpr int FieldSize = 8;

// Wall time spent from the start of a frame to its input phase: the frame's physics steps.
struct PhysicsTimer {
    Clock::time_point frameStart;
    double seconds = 0.0;
    std::int64_t steps = 0;
};

struct Field {
    Zentavo::Vehicle::TestTrack track;
    Zentavo::Vehicle::TestRaceDriver* race = nullptr;
    KARVO_CarControllerV3* player = nullptr;
    KARVO_AISteeringController* playerRoute = nullptr;

    Field() {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
        engine::Random::InitState(5);
        track = Zentavo::Vehicle::TestTrack::Load("TestTrack");
        track.Build();
        race = engine::GameObject::Create("Race")->AddComponent<Zentavo::Vehicle::TestRaceDriver>();
        race->Setup(RaceType::STREET, track, true, CarControlType::AUTO_GAS);
        race->SpawnField(FieldSize);
        Zentavo::KARVOTranslator::PlayerKarvoProxyController* proxy = race->Player();
        player = race->Kit(*proxy);
        playerRoute = proxy->GetComponent<KARVO_AISteeringController>();
        playerRoute->SetEnabled(true);
        for (int i = 0; i < 50; ++i) {
            Advance();
        }
        race->StartRace();
        // Into the laps, so the start's pile-up is not what is measured.
        for (int i = 0; i < 250; ++i) {
            Advance();
        }
    }
    ~Field() {
        engine::Engine::Reset();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
    }

    void Advance() {
        player->inputs.throttleInput = 1.0f;
        player->inputs.steerInput = playerRoute->SteerInput;
        engine::Engine::Step(Step);
    }
};

void BM_FullFieldOnTheTestTrack(benchmark::State& state) {
    Field field;
    PhysicsTimer timer;
    engine::ScopedHook startHook(engine::EnginePhase::FrameStart, [&] { timer.frameStart = Clock::now(); });
    engine::ScopedHook endHook(engine::EnginePhase::Input, [&] {
        timer.seconds += std::chrono::duration<double>(Clock::now() - timer.frameStart).count();
    });
    engine::ScopedHook countHook(
        engine::EnginePhase::FixedStep, [&] { ++timer.steps; }, 100000);
    for (auto _ : state) {
        field.Advance();
    }
    const double simulated = static_cast<double>(state.iterations()) * Step;
    state.counters["sim_per_wall"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["physics_step_us"] =
        timer.steps > 0 ? timer.seconds * 1e6 / static_cast<double>(timer.steps) : 0.0;
    state.counters["cars"] = FieldSize;
}

} // namespace

// Each repetition is one minute of racing (3000 frames), the same minute every time, so runs compare.
BENCHMARK(BM_FullFieldOnTheTestTrack)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
