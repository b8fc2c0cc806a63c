/*
 * Gives each race test an engine, event hubs and asset types in a known state before its body
 * runs, and takes them down after it. SetUp empties the static hubs, which would otherwise carry
 * listeners from one test to the next, then mounts the content and seeds the random numbers.
 * TearDown resets the engine while that content is still mounted. Test bodies move time on through
 * Frames, in steps of one fixed length, and fetch assets through Load.
 */
#pragma once

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/modules/EngineModules.h"
#include "engine/random/Random.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/race/RaceAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

// A fresh engine and a fresh copy of the game's content per test, with every hub emptied.
class RaceTestWorld : public ::testing::Test {
protected:
    static constexpr float Step = 0.02f;

    void SetUp() override {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        ClearHubs();
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        Zentavo::InGameSystem::RegisterRaceAssetTypes();
        resources.emplace(ContentFolder());
        // A fixed seed makes the random draws repeat from run to run.
        engine::Random::InitState(7);
    }

    void TearDown() override {
        engine::Random::SetLaunchSeed(std::nullopt);
        engine::Engine::Reset();
        ClearHubs();
        // Released last, so the content outlives the engine reset and the emptying of the hubs.
        resources.reset();
    }

    static std::string ContentFolder() {
        // Three parents up from this header is the folder that holds tests, and content/resources
        // is looked up there; moving the header to another depth breaks the path.
        return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" /
                "resources")
            .string();
    }

    static void ClearHubs() {
        Zentavo::Common::EventManager::ClearAllListeners();
        Zentavo::InGameSystem::Events::EventManager::ClearAllListeners();
        Zentavo::InGameSystem::EventManager::ClearAllListeners();
        Zentavo::CarSystem::EventManager::ClearAllListeners();
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(Step);
        }
    }

    template <class T> static T* Load(const char* name) {
        T* asset = engine::Resources::Load<T>(name);
        // Reports a missing asset without stopping the test, so the caller still gets the null
        // pointer.
        EXPECT_NE(asset, nullptr) << name;
        return asset;
    }

    engine::LogCapture log;
    std::optional<engine::ScopedResources> resources;
};
