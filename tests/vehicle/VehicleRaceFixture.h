#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/vehicle/templates/RaceCarTemplate_SO.h"
#include "game/vehicle/templates/RaceCarTemplates.h"
#include "game/vehicle/testground/TestRaceDriver.h"
#include "game/vehicle/testground/TestTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// A fresh engine per test with a test track and a race driver on it; cars are spawned by the test.
class VehicleRaceTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
        engine::Random::InitState(11);
    }
    void TearDown() override {
        engine::Engine::Reset();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
    }

    // Builds the named track and a driver for a race of raceType on it.
    Zentavo::Vehicle::TestRaceDriver&
    Race(const char* trackName, Zentavo::Common::RaceType raceType, bool automaticGears = true,
         Zentavo::Common::CarControlType control = Zentavo::Common::CarControlType::MANUEL) {
        track = Zentavo::Vehicle::TestTrack::Load(trackName);
        track.Build();
        auto* driver = engine::GameObject::Create("Race")->AddComponent<Zentavo::Vehicle::TestRaceDriver>();
        driver->Setup(raceType, track, automaticGears, control);
        return *driver;
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Step);
        }
    }

    // Steps until done answers true; the seconds it took, or -1 once seconds have run out.
    static float RunUntil(float seconds, const std::function<bool()>& done) {
        const int steps = static_cast<int>(std::lround(seconds / Step));
        for (int i = 1; i <= steps; ++i) {
            engine::Engine::Step(Step);
            if (done()) {
                return static_cast<float>(i) * Step;
            }
        }
        return -1.0f;
    }

    Zentavo::Vehicle::TestTrack track;
};
