// A new player headless: the first tutorial is followed by pressing what its popups focus, through
// the first race, is saved as completed, and does not start again after a restart.

#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/shell/GameStartup.h"
#include "game/tutorial/TutorialReferenceIds.h"
#include "game/tutorial/TutorialSaveDatabase_SO.h"
#include "game/tutorial/TutorialStepNode.h"
#include "game/tutorial/conditions/OnZentavoEventCondition.h"
#include "tests/ConsentApproved.h"
#include "tests/tutorial/TutorialTestSupport.h"

#include <filesystem>

namespace tutorialtest {
namespace {

namespace fs = std::filesystem;
using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

// The length of one simulated frame, in seconds.
constexpr float Frame = 1.0f / 60.0f;
// Bounds the run at 20000 / 60, about 333 simulated seconds, so a tutorial that gets stuck ends in
// failed checks and not in an endless loop.
constexpr int FrameBudget = 20000;

// Gives the test a whole game that can be started, ended and started again on the same save
// folder, with helpers that tell where the tutorial stands and end the race without driving it.
class TutorialEndToEndTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // A writable array and not a pointer to a literal, because mkdtemp replaces the X
        // characters in place with the name it made.
        char pattern[] = "/tmp/zentavo-tutorial-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        engine::Localization::Clear();
        TutorialTest::TearDown();
        fs::remove_all(folder);
    }

    // The store must be in place before the consent is written and the game boots, since both are
    // to work on this test's file. The second call opens the same file again, which is how
    // progress survives the restart.
    void Start() {
        engine::PlayerPrefs::SetStore(engine::SqliteKeyValueStore::Open(folder + "/prefs.sqlite3"));
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
    }
    // Plays the game being closed. The store is taken away last, so it is still there while the
    // game shuts down, and the next Start has to read everything from the file.
    static void End() {
        Zentavo::Managers::GameStartup::Shutdown();
        engine::Engine::Reset();
        engine::Resources::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Gives "group/step", such as "first_race/welcome", or an empty string when there is no
    // manager, no active group or no active step. It can therefore be asked at any frame.
    static std::string ActiveStep() {
        const TutorialManager* manager = TutorialManager::Instance();
        const TutorialGroupNode* group = manager != nullptr ? manager->ActiveTutorialGroup() : nullptr;
        return group != nullptr && group->ActiveNode != nullptr ? group->id + "/" + group->ActiveNode->id
                                                                : "";
    }

    // The player's car crosses the line: the race scene's own end of race follows.
    static void FinishTheRace() {
        const auto* registry = Zentavo::InGameSystem::ReferenceManager_RacingSystem::Instance();
        auto* car = registry->ActiveRaceVariablesHolder()->SelectedCarDatabase();
        // Only the end of the race is announced; no driving is simulated, and the scene reacts to
        // the event as it would to a real finish.
        RaceEvents::RaceIsOverForCar(car->RuntimeTransform(), nullptr);
    }

    // How many of the difficulty classes the race-difficulty condition finds the active race in.
    static int DifficultiesMet() {
        int met = 0;
        for (const auto difficulty : Zentavo::Common::EnumValues<Zentavo::Common::Difficulty>()) {
            Zentavo::Tutorial::OnCurrentRaceDifficultyCondition condition;
            condition.targetDiff = difficulty;
            TutorialStepGraph graph;
            condition.OnEnableInit(graph);
            met += condition.IsConditionMet() ? 1 : 0;
            condition.OnDisableInit();
        }
        return met;
    }

    // Takes the first visible popup whose front label is set and skips the others; empty when
    // there is none.
    static std::string FirstLabelShown() {
        for (const engine::UIPopup* popup : engine::UIPopup::Visible()) {
            if (!popup->labels.empty() && popup->labels.front().get() != nullptr) {
                return popup->labels.front().get()->text();
            }
        }
        return {};
    }

    // Holds the save file and stays the same across Start and End; it is removed only after the
    // test.
    std::string folder;
};

TEST_F(TutorialEndToEndTest, TheFirstRaceTutorialIsFollowedSavedAndNotStartedAgain) {
    // Set up before the first start and kept to the end, so the errors read at the bottom cover
    // both runs.
    engine::LogCapture capture;
    // The tutorial's texts join the other English ones, none given twice.
    std::string translationProblems;
    EXPECT_TRUE(engine::Localization::LoadContent(&translationProblems)) << translationProblems;
    Start();
    std::vector<std::string> completed;
    std::vector<std::string> pressed;
    TutorialManager::OnTutorialGroupCompleted.Subscribe(
        this, [&](const std::string& id) { completed.push_back(id); });
    bool raceStarted = false;
    RaceEvents::OnRaceStarted.Subscribe(this, [&] { raceStarted = true; });
    bool finished = false;
    // Ends as soon as a group is completed or the frame budget is spent; the checks after the loop
    // tell the two apart.
    for (int frame = 0; frame < FrameBudget && completed.empty(); ++frame) {
        if (engine::Button* button = TutorialManager::ButtonToPress()) {
            // Noted before the press, because pressing can move the tutorial on to another step.
            pressed.push_back(ActiveStep());
            if (pressed.size() == 1) {
                EXPECT_EQ(FirstLabelShown(), "Welcome to the streets")
                    << "the welcome speaks from the translations";
            }
            EXPECT_TRUE(button->Press()) << ActiveStep();
        }
        // The finished flag lets this happen once, although the step can stay active for more
        // frames. Waiting for raceStarted as well keeps the finish from being announced before
        // there is a race.
        if (raceStarted && !finished && ActiveStep() == "first_race/race_running") {
            // In the race the HUD's pedal is there to point at, and the race is of one difficulty.
            EXPECT_NE(TutorialComponentReferenceManager::TryGetComponent<engine::Transform>(
                          *Zentavo::Tutorial::TutorialReferenceIds::IdOf("race.gas_button")),
                      nullptr);
            EXPECT_EQ(DifficultiesMet(), 1);
            FinishTheRace();
            finished = true;
        }
        // Runs every frame, also when nothing was pressed, since waits, scene changes and the race
        // need time to pass.
        engine::Engine::Step(Frame);
    }
    // The listener writes to a local variable of this test, so it must not outlive it.
    RaceEvents::OnRaceStarted.Unsubscribe(this);
    EXPECT_EQ(completed, (std::vector<std::string>{"first_race"}));
    // The list is compared whole and in order, so a skipped step, an extra press or a button
    // pressed twice all fail.
    EXPECT_EQ(pressed, (std::vector<std::string>{"first_race/welcome", "first_race/race_tip",
                                                 "first_race/race_result"}));
    EXPECT_NE(Zentavo::InGameSystem::ReferenceManager_RacingSystem::Instance(), nullptr)
        << "raced by the tutorial";
    engine::Engine::Step(Frame);
    End();

    // The second start on the same folder: what is found from here on can only have come through
    // the save.
    Start();
    auto* database = Zentavo::SaveSystem::SaveManager::Instance().TutorialSaveData();
    ASSERT_NE(database, nullptr);
    // The saved entry goes by its own id, "sg_first_race", not by the group's id "first_race" used
    // above.
    ASSERT_NE(database->FindItemById("sg_first_race"), nullptr);
    EXPECT_TRUE(database->FindItemById("sg_first_race")->IsCompleted) << "read back from the save";
    // Ten simulated seconds, so a group that would start only some frames after the boot has time
    // to show itself.
    for (int frame = 0; frame < 600; ++frame) {
        engine::Engine::Step(Frame);
    }
    ASSERT_NE(TutorialManager::Instance(), nullptr);
    for (const auto* group : TutorialManager::Instance()->ActiveGroups()) {
        EXPECT_NE(group->id, "first_race") << "a completed tutorial never starts again";
    }
    EXPECT_EQ(TutorialManager::ButtonToPress(), nullptr);
    End();
    // Every message of the tutorials names them; the other subsystems answer for their own.
    std::vector<std::string> tutorialErrors;
    for (const std::string& line : capture.TextsAt(engine::LogLevel::Error)) {
        // Without its first letter the word matches both "Tutorial" and "tutorial".
        if (line.find("utorial") != std::string::npos) {
            tutorialErrors.push_back(line);
        }
    }
    EXPECT_EQ(tutorialErrors, std::vector<std::string>{});
}

} // namespace
} // namespace tutorialtest
