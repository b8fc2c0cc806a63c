/*
 * Pins down the save text of the global variables holder and of the settings holder nested in it,
 * along with what a reset or a load leaves behind, how scenes are matched and how a listener
 * follows the quality. The fixture opens its resources and fetches both holders for each test.
 * Settings are held by reference, so what the globals load under sts is read back through them.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/LogCapture.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/CompactJson.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/SettingsChangedEventListenerBase.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/services/ServicesAssetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace Zentavo::Common;
namespace Save = Zentavo::SaveSystem;

std::string FixtureFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

class GlobalAndSettingsTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture object exists, so the types are registered by the time
    // the resources member opens the folder.
    static void SetUpTestSuite() {
        Save::RegisterSaveAssetTypes();
        Zentavo::UI::Tutorial::RegisterTutorialAssetTypes();
        Zentavo::Analytics::RegisterServicesAssetTypes();
        Zentavo::StoreSystem::RegisterEconomyAssetTypes();
    }

    // Declaration order matters: the resources must be in place before Instance() is asked for the
    // holder, and settings is in turn taken from globals.
    engine::ScopedResources resources{FixtureFolder(), true};
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    SettingsVariablesHolder_SO& settings = *globals.GetSettingsVariablesHolder();
};

TEST_F(GlobalAndSettingsTest, SettingsAreWrittenAsTheirSwitchesWithQualityLeftOutAtMedium) {
    settings.SetQualitySettings(QualitySettings::HIGH);
    settings.MusicVolume()->SetValue(true);
    settings.SfxVolume()->SetValue(false);
    settings.IsMetricKMH()->SetValue(true);
    settings.IsTrailEnabled()->SetValue(true);
    EXPECT_EQ(Save::WriteSaveText(settings),
              R"({"qs":2,"mv":{"v":true},"sxv":{"v":false},"km":{"v":true},"tr":{"v":true}})");

    // Medium drops the qs key altogether, while Low below is written as 0: the key is omitted for
    // the default quality and not for a zero value.
    settings.SetQualitySettings(QualitySettings::MEDIUM);
    EXPECT_EQ(Save::WriteSaveText(settings),
              R"({"mv":{"v":true},"sxv":{"v":false},"km":{"v":true},"tr":{"v":true}})");
    settings.SetQualitySettings(QualitySettings::LOW);
    EXPECT_EQ(Save::WriteSaveText(settings).substr(0, 7), R"({"qs":0)");
}

TEST_F(GlobalAndSettingsTest, AResetHolderWritesOnlyWhatANewPlayerHas) {
    // Values are moved off their defaults first, so that a saved one the reset missed would show
    // in the text below. LoseStreak never reaches that text and gets a check of its own.
    globals.WinStreak = 3;
    globals.PlayedRaceCount = 20;
    globals.LastPlayedRaceCategoryID = "career_e";
    globals.LoseStreak = 2;
    globals.ConsentState = ConsentState::Approved;
    globals.SetLastOnlineTimeDifference(engine::TimeSpan(0, 0, 0, 42));
    std::vector<std::shared_ptr<UnbiasedTimerObject>>& timers = globals.UnbiasedTimerList();
    timers.push_back(UnbiasedTimerObject::CreateTimerObject("CATEGORY"));

    globals.SetToDefaultValues();
    EXPECT_EQ(globals.SaveDataString(),
              R"({"sts":{"mv":{"v":true},"sxv":{"v":true},"km":{"v":true},"tr":{"v":true}},"utl":[],)"
              R"("cm":{"dct":{"0":{"v":0.0},"1":{"v":0.0},"2":{"v":10.0},"3":{"v":10.0}}},)"
              R"("pld":{"cl":{"v":1},"xpt":{"v":0.0}},"it":[],"dr":{}})");
    EXPECT_TRUE(timers.empty()) << "the saved timers are cleared in place";
    // The reference was taken before the reset, so an equal address shows that code holding on to
    // the list still sees the live one.
    EXPECT_EQ(&timers, &globals.UnbiasedTimerList());
    EXPECT_EQ(globals.LoseStreak, 0);
    EXPECT_FLOAT_EQ(globals.GetPlayerLevelData().XpRequiredForNextLevel()->Value, 1.0f);
}

TEST_F(GlobalAndSettingsTest, PlayerProgressValuesAreWrittenUnderTheirKeys) {
    globals.SetToDefaultValues();
    globals.Last3DMapCameraPosition = SerializableVector3(0.0f, 2.0f, 0.0f);
    // After a reset dr is empty, yet day 0 is written as lc, so 0 is a real day here and not the
    // unset value.
    globals.DailyRewardsPopUpData.lastClaimedDay = 0;
    globals.WinStreak = 2;
    globals.LoseStreak = 5;
    globals.ConsentEUState = ConsentEUState::NonEU;
    globals.IsWrittenOnConsentService = true;
    const std::string text = globals.SaveDataString();
    // Each fragment is searched for on its own, so the order of keys is free. Zero components are
    // left out of a vector, hence lcamp with y alone.
    for (const char* expected :
         {R"("lcamp":{"y":2.0})", R"("dr":{"lc":0})", R"("ws":2)", R"("ceus":2)", R"("iwoi":true)"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
    }
    globals.LoseStreak = 0;
    EXPECT_EQ(globals.SaveDataString(), text) << "the lose streak is never saved";

    globals.SetToDefaultValues();
    ASSERT_TRUE(globals.Load(text));
    EXPECT_EQ(globals.WinStreak, 2);
    EXPECT_EQ(globals.LoseStreak, 0);
    EXPECT_EQ(globals.Last3DMapCameraPosition, SerializableVector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(globals.ConsentEUState, ConsentEUState::NonEU);
}

TEST_F(GlobalAndSettingsTest, AStoredQualityTheGameDoesNotKnowKeepsTheCurrentOne) {
    settings.SetQualitySettings(QualitySettings::HIGH);
    engine::LogCapture log;
    // One unknown value makes Load return false, but the holder still ends up with a matching
    // pair: quality Medium and the Medium settings type.
    EXPECT_FALSE(globals.Load(R"({"sts":{"qs":7,"tr":{"v":true}}})"));
    EXPECT_TRUE(log.Contains("7 is not a value", engine::LogLevel::Error));
    EXPECT_EQ(settings.GetQualitySettings(), QualitySettings::MEDIUM) << "the holder resets on load first";
    EXPECT_TRUE(settings.IsTrailEnabled()->Value);
    EXPECT_EQ(globals.ActiveSettingsType()->name, "Medium");
}

TEST_F(GlobalAndSettingsTest, ScenesAreKnownByTheirLoadNames) {
    globals.CurrentSceneName = "Racing_Base";
    EXPECT_TRUE(globals.IsCurrentScene(SceneNames::Racing_Base));
    EXPECT_FALSE(globals.IsCurrentScene(SceneNames::Main_Menu));
    EXPECT_FALSE(globals.IsFirstScene());
    // Not every SceneNames value can be asked about: Garage throws instead of comparing as false.
    EXPECT_THROW(globals.IsCurrentScene(SceneNames::Garage), std::out_of_range);
}

// Records what the settings listener hands it.
class RecordingListener final : public SettingsChangedEventListenerBase {
public:
    int necessaryComponentCalls = 0;
    std::vector<std::string> applied;

protected:
    void GetNecessaryComponent() override { ++necessaryComponentCalls; }
    void ApplyChanges() override { applied.push_back(currentSettings_SO->name); }
};

TEST_F(GlobalAndSettingsTest, ListenersFollowTheQualityWhileEnabled) {
    engine::Engine::Reset();
    EventManager::ClearAllListeners();
    auto* listener = engine::GameObject::Create("camera")->AddComponent<RecordingListener>();
    // Adding the component is enough to fetch what it needs and pick its settings; no frame has
    // run yet.
    EXPECT_EQ(listener->necessaryComponentCalls, 1);
    EXPECT_EQ(listener->CurrentSettings()->name, "Advanced");
    engine::Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(listener->applied, (std::vector<std::string>{"Advanced"})) << "applied once at its start";

    settings.SetQualitySettings(QualitySettings::LOW);
    EventManager::SettingsChanged(0);
    EXPECT_EQ(listener->applied.back(), "Low");

    listener->SetEnabled(false);
    settings.SetQualitySettings(QualitySettings::HIGH);
    EventManager::SettingsChanged(2);
    EXPECT_EQ(listener->CurrentSettings()->name, "Low") << "a disabled listener keeps what it had";
    listener->SetEnabled(true);
    // The two entries are Advanced from the start and Low from the event; the change to High came
    // while disabled and is not caught up on.
    EXPECT_EQ(listener->applied.size(), 2u) << "enabling again applies nothing";
    engine::Engine::Reset();
}

} // namespace
