// The design events as they reach the file in the data folder: nothing is written before the
// player approved, then every event of the calls below, in order, with its text and value; and
// buttons that report themselves.

#include "ServicesTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/log/LogCapture.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsButton.h"
#include "game/services/AnalyticsEventSink.h"
#include "game/services/AnalyticsManager.h"

#include <fstream>

namespace {

using namespace Zentavo;
using Analytics::AnalyticsEventSink;

// Runs a real AnalyticsManager from the call to the written line, so name formatting, the consent
// gate and the file output are tested together.
class AnalyticsDesignEventFileTest : public servicestest::ServicesTest {
protected:
    // The data folder has to be configured before the manager's Init, so that its event file ends
    // up in this test's own folder, where Lines looks for it.
    void SetUp() override {
        ServicesTest::SetUp();
        engine::LaunchOptions options;
        options.dataDir = folder.string();
        engine::Application::Configure(options);
        Common::GlobalVariablesHolder_SO::Instance().ConsentState = Common::ConsentState::Unknown;
        manager = engine::GameObject::Create("Global")->AddComponent<Analytics::AnalyticsManager>();
        manager->Init();
    }
    // The launch options are global to the application, so they go back to their defaults before
    // the base class cleans up; otherwise a later test would inherit this folder.
    void TearDown() override {
        engine::Application::Configure({});
        ServicesTest::TearDown();
    }

    // A file that does not exist gives an empty list, because a stream that failed to open yields
    // no line. Tests that must tell a missing file from an empty one ask the file system instead.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder / AnalyticsEventSink::FileName);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    Analytics::AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsDesignEventFileTest, EventsReachTheFileOnlyOnceApprovedAndAsTheTableSaysThem) {
    manager->LogButtonClick(Analytics::AnalyticsScreenType::upgrade, "engine");
    manager->LogRaceWin("career_c", 2, Common::Difficulty::HARD);
    manager->LogTutorialStart("First Race", "Step 1");
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsEventSink::FileName));

    // No Flush is called after this change. The next logged event is enough to send out the three
    // that were waiting, and they come first in the file.
    Common::GlobalVariablesHolder_SO::Instance().ConsentState = Common::ConsentState::Approved;
    // One call becomes three events, one each for drag, drift and street, and all carry the value
    // 4. With the three held events and the two calls below, that makes eight lines.
    manager->LogCareerProgression(Common::CarClass::B, 4);
    manager->LogPlayerLevel(7);
    manager->LogSettingsSave();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           R"({"event":"button_click:upgrade:engine"})",
                           R"({"event":"career_c:2:win:hard"})",
                           R"({"event":"tutorial:start:firstrace:step1"})",
                           R"({"event":"career_progression:B:drag_series","value":4.0})",
                           R"({"event":"career_progression:B:drift_series","value":4.0})",
                           R"({"event":"career_progression:B:street_series","value":4.0})",
                           R"({"event":"progression:player_level","value":7.0})",
                           R"({"event":"settings:save:save"})",
                       }));
}

TEST_F(AnalyticsDesignEventFileTest, ARefusalWritesNothingAtAll) {
    manager->LogGarageClick(1);
    Common::GlobalVariablesHolder_SO::Instance().ConsentState = Common::ConsentState::NotApproved;
    manager->LogGarageClick(2);
    // The first click was logged while consent was unknown and may still be waiting. The explicit
    // flush gives it a chance to be written, so the missing file shows it was discarded.
    manager->Sink()->Flush();
    EXPECT_FALSE(std::filesystem::exists(folder / AnalyticsEventSink::FileName));
}

TEST_F(AnalyticsDesignEventFileTest, AButtonReportsItsClicksWithItsNameAndWarnsWithoutOne) {
    Common::GlobalVariablesHolder_SO::Instance().ConsentState = Common::ConsentState::Approved;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* object = engine::GameObject::Create("Fuel", canvas->transform());
    auto* button = object->AddComponent<engine::Button>();
    // No name is set yet, which is not the same as an empty name: the first press only warns,
    // while the press after SetButtonName("") is reported with an empty last part. Three presses
    // therefore give two lines.
    auto* analytics = object->AddComponent<Analytics::AnalyticsButton>();
    // The capture has to exist before the first press, or the warning would be missed.
    engine::LogCapture capture;
    ASSERT_TRUE(button->Press());
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Warning),
              (std::vector<std::string>{"AnalyticsButton, button name is empty!"}));
    analytics->SetButtonName("");
    button->Press();
    analytics->SetButtonName("fuel");
    button->Press();
    EXPECT_EQ(Lines(), (std::vector<std::string>{R"({"event":"button_click:main_menu:"})",
                                                 R"({"event":"button_click:main_menu:fuel"})"}));
}

} // namespace
