// A race started by the tutorial (the race data set, then the race scene loaded) opens with its film
// as one started from the race button does.

#include "shell/ShellTestSupport.h"

#include "engine/input/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIView.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialStepGraph.h"
#include "game/tutorial/actions/GameActions.h"
#include "tests/ConsentApproved.h"

#include <string>

namespace {

using RaceEvents = Zentavo::InGameSystem::Events::EventManager;

constexpr const char* SkipButton = "Canvas/PreRaceView/SkipPanel/Skip";
// The drag dial waits off the HUD, in the before-start panel, until the start.
constexpr const char* DragDialBeforeStart = "Canvas/RaceView/BeforeStart/Speed";
constexpr const char* DragDial = "Canvas/RaceView/Hud/Drag/Speed";
// The street and drag films run for several seconds before their start.
constexpr int FilmFrames = static_cast<int>(4.0f / shelltest::Frame);

class TutorialRaceStartTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        testsupport::ApproveConsent();
        Zentavo::Managers::GameStartup::Boot();
        subscriptions.push_back(RaceEvents::OnRaceStarted.SubscribeScoped([this] {
            if (started < 0) {
                started = frame;
            }
        }));
        subscriptions.push_back(RaceEvents::OnPreRaceCinematicFinished.SubscribeScoped([this] {
            if (finished < 0) {
                finished = frame;
            }
        }));
        subscriptions.push_back(Zentavo::Common::EventManager::OnSceneReadyToPlay.SubscribeScoped([this] {
            if (InRace()) {
                ready = frame;
            }
        }));
    }

    // The race scene is in (its track scene is the active one).
    static bool InRace() {
        return Zentavo::InGameSystem::ReferenceManager_RacingSystem::Instance() != nullptr;
    }

    // Steps until done, with `each` as the player's turn before every frame.
    bool Run(const std::function<bool()>& done, int maxFrames, const std::function<void()>& each = {}) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            if (each) {
                each();
            }
            if (ready >= 0 && finished < 0 && engine::UIDriver::IsShown(SkipButton)) {
                skipShownInFilm = true;
            }
            engine::Engine::Step(shelltest::Frame);
            ++frame;
        }
        return done();
    }

    int frame = 0;
    int ready = -1;
    int started = -1;
    int finished = -1;
    bool skipShownInFilm = false;
    std::vector<engine::ScopedSubscription> subscriptions;
};

// The first-start tutorial takes a new player into the first race: the film plays with its skip
// button, ends, the button goes, and only then does the race start.
TEST_F(TutorialRaceStartTest, TheTutorialsFirstRacePlaysItsFilmBeforeTheStart) {
    const auto answerTutorial = [] {
        if (engine::Button* button = Zentavo::UI::Tutorial::TutorialManager::ButtonToPress()) {
            button->Press();
        }
    };
    ASSERT_TRUE(Run([this] { return started >= 0; }, 3000, answerTutorial)) << "the tutorial's race starts";
    ASSERT_GE(ready, 0) << "the tutorial loaded the race scene";
    EXPECT_TRUE(skipShownInFilm) << "the skip button is there during the film";
    ASSERT_GE(finished, 0) << "the film's end is announced";
    EXPECT_GE(finished, ready);
    EXPECT_GE(started, finished) << "the race starts after the film";
    EXPECT_GT(started - ready, FilmFrames) << "the film played before the start";
    Run([] { return false; }, 30, answerTutorial);
    EXPECT_FALSE(engine::UIDriver::IsShown(SkipButton)) << "the skip button is gone in the race";
}

// A drag race set and loaded the tutorial's way: a skip ends the film, the skip button goes, the
// drag dial comes on, and the player's throttle starts the race after the film.
TEST_F(TutorialRaceStartTest, ADragRaceLoadedTheTutorialsWayEndsItsFilmOnASkip) {
    ASSERT_TRUE(Run([] { return engine::UIView::FindVisible("MainMenuView", "Main Menu") != nullptr; }, 900));
    if (auto* tutorial = Zentavo::UI::Tutorial::TutorialManager::Instance()) {
        tutorial->SetEnabled(false);
    }
    Zentavo::Tutorial::TutorialStepGraph graph;
    Zentavo::Tutorial::SetRaceDataAction setRace;
    setRace.carToRace = "Car_VAZ_2105_DRAG";
    setRace.raceCategory = "RaceList_E_Drag_Series";
    setRace.race_so = "Race_E_Drag_Series_0";
    setRace.OnEnterStep(graph);
    Zentavo::Tutorial::ChangeSceneAction load;
    load.sceneName = Zentavo::Common::SceneNames::Racing_Base;
    load.OnEnterStep(graph);

    ASSERT_TRUE(Run([this] { return ready >= 0 && engine::UIDriver::IsShown(SkipButton); }, 900))
        << "the race comes up with its film's skip button";
    Run([] { return false; }, 30);
    EXPECT_EQ(finished, -1) << "the film is still playing";
    EXPECT_EQ(started, -1);
    EXPECT_FALSE(engine::UIDriver::IsShown(DragDialBeforeStart)) << "the drag dial waits for the film";
    ASSERT_EQ(engine::UIDriver::Click(SkipButton), engine::UIDriver::Result::Pressed);
    ASSERT_TRUE(Run([this] { return finished >= 0; }, 5));
    Run([] { return false; }, 30);
    EXPECT_FALSE(engine::UIDriver::IsShown(SkipButton));
    EXPECT_TRUE(engine::UIDriver::IsShown(DragDialBeforeStart)) << "the film's end brings the drag dial";
    EXPECT_EQ(started, -1) << "the drag race waits for the player's throttle";

    const auto holdThrottle = [] {
        if (engine::Keyboard* keyboard = engine::Keyboard::current();
            keyboard != nullptr && !keyboard->GetKey(engine::Key::UpArrow).isPressed()) {
            keyboard->Press(engine::Key::UpArrow);
        }
    };
    ASSERT_TRUE(Run([this] { return started >= 0; }, 1200, holdThrottle));
    EXPECT_GT(started, finished);
    Run([] { return false; }, 5);
    EXPECT_FALSE(engine::UIDriver::IsShown(SkipButton));
    EXPECT_TRUE(engine::UIDriver::IsShown(DragDial)) << "at the start the dial is back on the HUD";
}

} // namespace
