/*
 * Checks what the analytics manager itself adds on top of its controllers: passing each call to
 * all of them, reporting some events only once per key, and listening to level-ups. Recording
 * controllers stand in for the real ones and append to one shared list, so with the usual two
 * controllers a single call shows up as two equal entries. The keys already sent are kept in a
 * variables object owned by the fixture and saved to an in-memory store. The manager needs that
 * object before Init, and the controllers are replaced after it.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/modules/EngineModules.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/services/AnalyticsVariables_SO.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Analytics {
namespace {

// Writes down the calls it gets, one text each.
class RecordingController final : public AnalyticsController_Base {
public:
    // Keeps a reference to the caller's list, which has to outlive the controller.
    explicit RecordingController(std::vector<std::string>& calls) : calls(calls) {}
    void Init() override { calls.push_back("Init"); }
    // The quotes make an empty name visible in the recorded text.
    void LogButtonClick(AnalyticsScreenType screen, const std::string& name) override {
        calls.push_back("click " + std::string(Common::EnumName(screen)) + " '" + name + "'");
    }
    void LogCategoryUnlocked(Common::CarClass c) override {
        calls.push_back("category " + std::string(Common::EnumName(c)));
    }
    void LogRaceStartFirstTime(const std::string& id, int track) override {
        calls.push_back("start " + id + " " + std::to_string(track));
    }
    void LogSeasonPassData(const std::string& id, bool premium) override {
        calls.push_back("season " + id + (premium ? " premium" : " normal"));
    }
    void LogPlayerLevel(int level) override { calls.push_back("level " + std::to_string(level)); }

private:
    std::vector<std::string>& calls;
};

class AnalyticsManagerTest : public ::testing::Test {
protected:
    // The store is replaced and the asset types are registered before the manager exists, so its
    // Init finds them in place and the saved keys stay in memory instead of reaching the player's
    // real preferences.
    void SetUp() override {
        engine::EngineModules::Install();
        engine::Engine::Reset();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
        SaveSystem::RegisterSaveAssetTypes();
        RegisterServicesAssetTypes();
        variables.SetSaveKey("av");
        manager = engine::GameObject::Create("Global")->AddComponent<AnalyticsManager>();
        manager->analyticsVariables = &variables;
        manager->Init();
        // Comes after Init so that the recorders replace whatever controllers the manager set up
        // for itself.
        UseControllers(2);
    }
    // The engine is reset first because the manager points at a member of this fixture and must be
    // gone before that member is. Event listeners are static and would otherwise carry over into
    // the next test.
    void TearDown() override {
        engine::Engine::Reset();
        engine::Resources::Reset();
        Common::EventManager::ClearAllListeners();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // SetControllers does not call Init on what it receives: a recorder would write "Init", and
    // the first test compares the whole list without it. A count of 0 leaves the manager with no
    // controllers.
    void UseControllers(int count) {
        std::vector<std::unique_ptr<AnalyticsController_Base>> controllers;
        for (int i = 0; i < count; ++i) {
            controllers.push_back(std::make_unique<RecordingController>(calls));
        }
        manager->SetControllers(std::move(controllers));
    }

    AnalyticsVariables_SO variables;
    AnalyticsManager* manager = nullptr;
    std::vector<std::string> calls;
};

TEST_F(AnalyticsManagerTest, InitPublishesTheManagerAndEveryCallReachesEachController) {
    EXPECT_EQ(AnalyticsManager::Instance(), manager);
    EXPECT_NE(manager->Sink(), nullptr);
    manager->LogButtonClick(AnalyticsScreenType::main_menu, "");
    EXPECT_EQ(calls, (std::vector<std::string>{"click main_menu ''", "click main_menu ''"}));
}

TEST_F(AnalyticsManagerTest, OnceOnlyEventsAreReportedOncePerKeyAndAgainAfterAReset) {
    manager->LogCategoryUnlocked(Common::CarClass::D);
    manager->LogCategoryUnlocked(Common::CarClass::D);
    manager->LogRaceStartFirstTime("career_d", 3);
    manager->LogRaceStartFirstTime("career_d", 3);
    // The premium flag is part of the key, so these two calls are separate events and both are
    // reported. Over the whole test, six calls give four keys and, with two controllers, eight
    // entries.
    manager->LogSeasonPassData("s1", false);
    manager->LogSeasonPassData("s1", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"category D", "category D", "start career_d 3",
                                               "start career_d 3", "season s1 normal", "season s1 normal",
                                               "season s1 premium", "season s1 premium"}));
    // The repeated calls add no second key, and the keys keep the order of first reporting.
    EXPECT_EQ(variables.SentEvents(),
              (std::vector<std::string>{"category_unlocked:d", "career_d:3:start_first_time",
                                        "ultimate_season:s1:normal", "ultimate_season:s1:season_pass"}));
    // Written at once, not at the end of the frame.
    EXPECT_NE(engine::PlayerPrefs::GetString("av").find("category_unlocked:d"), std::string::npos);

    // Clearing the variables forgets the sent keys, so the same category is reported again. The
    // recorded calls are cleared as well, to leave only the new report for comparison.
    variables.SetToDefaultValues();
    calls.clear();
    manager->LogCategoryUnlocked(Common::CarClass::D);
    EXPECT_EQ(calls, (std::vector<std::string>{"category D", "category D"}));
}

TEST_F(AnalyticsManagerTest, WithNoControllersOnceOnlyKeysAreStillRecorded) {
    UseControllers(0);
    // The key is recorded by the manager and does not depend on a controller having handled the
    // event.
    manager->LogConsecutiveFails();
    EXPECT_TRUE(variables.IsEventSent("consecutive_fails"));
}

TEST_F(AnalyticsManagerTest, ALevelUpIsReportedUntilTheManagerIsDisabled) {
    Common::EventManager::PlayerLevelUp(4);
    // Disabling ends the manager's subscription to the level-up event, so level 5 reaches nobody.
    // The two entries for level 4 come from the two controllers.
    manager->SetEnabled(false);
    Common::EventManager::PlayerLevelUp(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"level 4", "level 4"}));
}

} // namespace
} // namespace Zentavo::Analytics
