/*
 * Gives challenge tests a world to run in: one fixture rebuilds engine, content, save data and
 * manager for each test, and two builders wrap a description in a challenge. Set-up clears old
 * listeners and engine state first, then brings in resources, asset types and saves, and adds the
 * manager near the end. Race values reach the code under test through a callback that reads the
 * fixture's field at every call, so assigning to that field is enough to change the race.
 */
#pragma once

// The game's content under a fresh store, the hubs cleared, a challenges manager on the global
// object, and a race in progress whose values the test sets by hand.

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/economy/challenges/ChallengeRaceValues.h"
#include "game/economy/challenges/ChallengesManager.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/save/SaveManager.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ChallengeTest {

using Zentavo::Common::Challenge;
using Zentavo::Common::ChallengeMetaDataType;
using Zentavo::Common::ChallengeState;
using Zentavo::Managers::ChallengeRaceValues;
using Zentavo::Managers::ChallengesManager;
using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// Each parent_path strips one level: the file name, challenges, economy, then tests, which leaves
// the folder that holds both tests and content. Moving this header to another depth means changing
// the number of calls.
inline std::string ContentFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
            "content" / "resources")
        .string();
}

// The hubs are static and their listeners would outlive a test, so the fixture calls this at both
// ends.
inline void ClearHubs() {
    Zentavo::Common::EventManager::ClearAllListeners();
    Zentavo::CarSystem::EventManager::ClearAllListeners();
    RaceEvents::ClearAllListeners();
}

// A challenge of description type T with the target given, fields set by the caller.
template <class T> std::unique_ptr<Challenge> MakeChallenge(float target, void (*setUp)(T&) = nullptr) {
    auto description = std::make_unique<T>();
    description->TargetValue = target;
    // Runs after TargetValue is set, so the callback may replace the target too, and before the
    // challenge takes over the description.
    if (setUp != nullptr) {
        setUp(*description);
    }
    return std::make_unique<Challenge>(std::move(description));
}

// A challenge around a description the caller made.
template <class T> std::unique_ptr<Challenge> Wrap(std::unique_ptr<T> description) {
    return std::make_unique<Challenge>(std::move(description));
}

class World : public ::testing::Test {
protected:
    void SetUp() override {
        ClearHubs();
        engine::Engine::Reset();
        resources.emplace(ContentFolder());
        Zentavo::SaveSystem::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
        Zentavo::CarSystem::RegisterCatalogueAssetTypes();
        Zentavo::SaveSystem::SaveManager::Instance().LoadAll();
        manager = engine::GameObject::Create("Global")->AddComponent<ChallengesManager>();
        // The lambda captures this, so the source must be cleared before the fixture goes away;
        // TearDown does that first.
        Zentavo::Managers::ChallengeRaceValuesSource::Set(
            [this]() -> std::optional<ChallengeRaceValues> { return race; });
    }

    void TearDown() override {
        Zentavo::Managers::ChallengeRaceValuesSource::Clear();
        ClearHubs();
        engine::Engine::Reset();
        // Released after the engine reset, so whatever goes down in that reset still has its
        // resources.
        resources.reset();
    }

    Zentavo::Common::ChallengeController& Controller(ChallengeMetaDataType type) const {
        return *manager->GetController(type);
    }

    // The race in progress as the race scene would publish it; nullopt outside a race.
    std::optional<ChallengeRaceValues> race = ChallengeRaceValues{};
    ChallengesManager* manager = nullptr;
    engine::LogCapture log;
    // Members are built before SetUp runs, so LoadAll already finds this empty store in place.
    engine::PlayerPrefs::ScopedStore store{std::make_unique<engine::MemoryKeyValueStore>()};
    std::optional<engine::ScopedResources> resources;
};

} // namespace ChallengeTest
