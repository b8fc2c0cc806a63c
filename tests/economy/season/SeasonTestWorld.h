#pragma once

// A small world for the player-level and season-pass tests: a save manager over the global and store
// variables, a level curve of 100 + 100 x level up to level 5, a hand-driven clock at 2025-03-01 12:00 UTC, a
// storage that outlives restarts, and the hubs cleared before and after.

#include "engine/assets/Resources.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace SeasonTest {

inline std::string FixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

inline std::string ContentFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
            "content")
        .string();
}

inline void ClearHubs() {
    Zentavo::Common::EventManager::ClearAllListeners();
    Zentavo::StoreSystem::EventManager::ClearAllListeners();
    Zentavo::CarSystem::EventManager::ClearAllListeners();
}

inline engine::DateTime At(int year, int month, int day, int hour = 0) {
    return engine::DateTime::FromUtc(year, month, day, hour);
}

class World : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        ClearHubs();
        Zentavo::Common::OnlineTime::Instance().Reset();
        Zentavo::Common::OnlineTime::Instance().SetServer({"", 123, std::chrono::milliseconds(3000)});
        Start();
    }

    void TearDown() override {
        Stop();
        Zentavo::Common::OnlineTime::Instance().Reset();
    }

    virtual std::string Folder() const { return FixtureFolder(); }

    void Start() {
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        resources.emplace(Folder());
        Zentavo::SaveSystem::SaveManager::Instance().LoadAll();
    }

    // What was asked to be saved is written, as at the end of the frame; then the run is over.
    void Stop() {
        engine::Engine::Step(0.02f);
        Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base::FlushPendingSaves();
        ClearHubs();
        engine::Engine::Reset();
        resources.reset();
    }

    void Restart() {
        Stop();
        Start();
    }

    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

    engine::LogCapture log;
    engine::PlayerPrefs::ScopedStore store{std::make_unique<engine::MemoryKeyValueStore>()};
    engine::ManualClock clock{At(2025, 3, 1, 12)};
    engine::ClockOverride useClock{clock};
    std::optional<engine::ScopedResources> resources;
};

} // namespace SeasonTest
