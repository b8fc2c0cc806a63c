#pragma once

// A small game world for the economy's tests: the economy's own content (a wallet, the store
// variables, a few offers and a pack) under a save manager, on a storage that survives restarts,
// with a hand-driven clock, the countdown registry of the global scene, and the hubs cleared.

#include "engine/assets/Resources.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/ServicesAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace EconomyTest {

using Zentavo::Common::LocalCurrencyType;
using Wallet = Zentavo::Common::Currency::LocalCurrencyManager_SO;

inline std::string FixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

inline std::string ContentFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" /
            "resources")
        .string();
}

inline void ClearHubs() {
    Zentavo::Common::EventManager::ClearAllListeners();
    Zentavo::StoreSystem::EventManager::ClearAllListeners();
    Zentavo::CarSystem::EventManager::ClearAllListeners();
}

// One run of the game over a storage that outlives it; Restart ends the run the way quitting does and
// starts the next one from what was stored.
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
        ClearHubs();
        engine::Engine::Reset();
        Zentavo::Common::OnlineTime::Instance().Reset();
        for (const std::string& error : log.TextsAt(engine::LogLevel::Error)) {
            // The fixture's save manager knows only the economy's databases.
            if (error.find("is not set; nothing was loaded") == std::string::npos) {
                ADD_FAILURE() << "unexpected error: " << error;
            }
        }
    }

    virtual std::string Folder() const { return FixtureFolder(); }

    void Start() {
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        resources.emplace(Folder());
        Zentavo::SaveSystem::SaveManager::Instance().LoadAll();
        timers =
            engine::GameObject::Create("Global")->AddComponent<Zentavo::Managers::UnbiasedTimerManager>();
        timers->SetSavedListSource(Zentavo::Common::GlobalVariablesHolder_SO::Instance().UnbiasedTimerList());
        timers->InitAwake();
    }

    // Everything asked to be saved is written, as at the end of the frame; then the game is gone.
    void Stop() {
        engine::Engine::Step(0.02f);
        Zentavo::SaveSystem::SaveableDatabaseRootOnly_Base::FlushPendingSaves();
        ClearHubs();
        engine::Engine::Reset();
        timers = nullptr;
        resources.reset();
    }

    void Restart() {
        Stop();
        Start();
    }

    // One frame: end-of-frame saves are written, countdowns that ran out are told.
    void Frame(float seconds = 0.25f) {
        engine::Engine::Step(seconds);
        if (timers != nullptr) {
            timers->UpdateTimers();
        }
    }

    static Wallet& TheWallet() { return Wallet::Instance(); }
    static double Balance(LocalCurrencyType type) { return TheWallet().Balance(type); }
    static std::string Stored(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

    engine::LogCapture log;
    engine::PlayerPrefs::ScopedStore store{std::make_unique<engine::MemoryKeyValueStore>()};
    engine::ManualClock clock{engine::DateTime::FromUtc(2024, 6, 1, 9, 0, 0)};
    engine::ClockOverride useClock{clock};
    std::optional<engine::ScopedResources> resources;
    Zentavo::Managers::UnbiasedTimerManager* timers = nullptr;
};

} // namespace EconomyTest
