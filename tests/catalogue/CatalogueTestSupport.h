#pragma once

#include "engine/assets/Resources.h"
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeManager.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <filesystem>
#include <memory>
#include <string>

// A small harness for catalogue tests: the game's own content on a store that outlives a run, so a
// test can start the game, play, quit and start again, and see only what was stored survive.

namespace CatalogueTest {

inline std::string ContentFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" /
            "resources")
        .string();
}

// Forwards to a memory store the test keeps, so the stored texts outlive each run.
class SharedStore final : public engine::KeyValueStore {
public:
    explicit SharedStore(engine::MemoryKeyValueStore& inner) : inner(inner) {}
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner.GetString(key, fallback);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return inner.SetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    bool DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
    bool DeleteAll() override { return inner.DeleteAll(); }
    std::string LastError() const override { return {}; }

private:
    engine::MemoryKeyValueStore& inner;
};

// Every subsystem's content types, as start-up registers them.
inline void RegisterAssetTypes() {
    Zentavo::SaveSystem::RegisterSaveAssetTypes();
    Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
    Zentavo::Analytics::RegisterServicesAssetTypes();
    Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    Zentavo::CarSystem::RegisterCatalogueAssetTypes();
}

inline void ClearHubs() {
    Zentavo::CarSystem::EventManager::ClearAllListeners();
    Zentavo::Common::EventManager::ClearAllListeners();
}

// One start of the game: fresh assets from the content, the stored progress loaded, and the global
// driver's car-system sub-managers set up and enabled in the start-up order. Ending the run ends the
// frame loop (pending saves are written) and forgets every asset.
class Run {
public:
    explicit Run(engine::MemoryKeyValueStore& store, bool startManagers = true)
        : reset(), resources(ContentFolder()), prefs(std::make_unique<SharedStore>(store)) {
        RegisterAssetTypes();
        manager = &Zentavo::SaveSystem::SaveManager::Instance();
        manager->LoadAll();
        if (startManagers) {
            StartManagers();
        }
    }
    ~Run() {
        ClearHubs();
        engine::Engine::Reset();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    void StartManagers() {
        engine::GameObject* global = engine::GameObject::Create("Global");
        timers = global->AddComponent<Zentavo::Managers::UnbiasedTimerManager>();
        timers->InitAwake();
        parts = global->AddComponent<Zentavo::CarSystem::PerformancePartsManager>();
        upgrades = global->AddComponent<Zentavo::CarSystem::CarUpgradeManager>();
        cards = global->AddComponent<Zentavo::CarSystem::CarCardManager>();
        parts->InitAwake();
        upgrades->InitAwake();
        cards->InitAwake();
        upgrades->OnEnableInit();
        cards->OnEnableInit();
    }

    // One frame: the timer registry's check and the end-of-frame saves.
    void Frame(float seconds = 0.25f) {
        if (timers != nullptr) {
            timers->UpdateInit(seconds);
        }
        engine::Engine::Step(seconds);
    }

    Zentavo::CarSystem::AllCarsDatabase_SO& Cars() const {
        return *Zentavo::CarSystem::AllCarsDatabase_SO::Instance();
    }
    Zentavo::CarSystem::Garage_SO& Garage() const { return *Zentavo::CarSystem::Garage_SO::Instance(); }
    Zentavo::CarSystem::AllPerformanceParts_SO& Parts() const {
        return *Zentavo::CarSystem::AllPerformanceParts_SO::Instance();
    }
    Zentavo::CarSystem::AllRaceListHolders_SO& Lists() const {
        return *Zentavo::CarSystem::AllRaceListHolders_SO::Instance();
    }
    Zentavo::CarSystem::CarDatabase_SO& Car(const std::string& id) const {
        Zentavo::CarSystem::CarDatabase_SO* car = Cars().GetCarSOByID(id);
        if (car == nullptr) {
            throw std::runtime_error("no car " + id);
        }
        return *car;
    }

    Zentavo::SaveSystem::SaveManager* manager = nullptr;
    Zentavo::Managers::UnbiasedTimerManager* timers = nullptr;
    Zentavo::CarSystem::PerformancePartsManager* parts = nullptr;
    Zentavo::CarSystem::CarUpgradeManager* upgrades = nullptr;
    Zentavo::CarSystem::CarCardManager* cards = nullptr;

private:
    struct Reset {
        Reset() {
            ClearHubs();
            engine::Engine::Reset();
        }
    } reset;
    engine::ScopedResources resources;
    engine::PlayerPrefs::ScopedStore prefs;
};

// The network-corrected clock at a fixed moment that the test moves by hand.
class Clock {
public:
    Clock() {
        Zentavo::Common::OnlineTime::Instance().Reset();
        Zentavo::Common::OnlineTime::Instance().SetServer({"", 123, std::chrono::milliseconds(3000)});
        Zentavo::Common::OnlineTime::Instance().Init(difference);
    }
    ~Clock() { Zentavo::Common::OnlineTime::Instance().Reset(); }

    void Advance(engine::TimeSpan span) { manual.Advance(span); }

    engine::ManualClock manual{engine::DateTime::FromUtc(2025, 6, 1, 12, 0, 0)};

private:
    engine::ClockOverride useClock{manual};
    engine::TimeSpan difference;
};

} // namespace CatalogueTest
