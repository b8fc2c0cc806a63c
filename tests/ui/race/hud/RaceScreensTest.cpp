// The race's screens in a real race: the HUD built from its layout over the race managers, read
// while the race runs, then the game-over screens with the racers and the result after the finish.

#include "race/RaceTestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIView.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/TrackConstants.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "game/vehicle/input/InputControls.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/ui/race/hud/RpmUI.h"
#include "game/ui/race/hud/DialNeedleMarks.h"
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"
#include "engine/ui/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Sprite.h"
#include "game/race/objectives/DriftScoreObjective.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/gameover/NextRaceButton.h"
#include "game/ui/race/gameover/RacerDetailGameOver.h"
#include "game/ui/race/gameover/RestartRaceButton.h"
#include "game/ui/race/gameover/ConfettiParticles.h"
#include "game/ui/race/gameover/FinishLine3DUIView.h"
#include "game/ui/race/hud/CarPositionsUI.h"
#include "game/ui/race/RaceMenuScreens.h"
#include "game/ui/race/hud/RaceHudScreens.h"
#include "game/ui/race/hud/RaceUIView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace {

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;
using Zentavo::InputControls;

// Runs whole races in the loaded racing scene and checks what the interface shows before the
// start, during the race and after the finish. A test first calls LoadRace, which fills the active
// race holder, loads the scene and runs frames; the screens are then found by name in the "Race"
// category and their elements by path. Tests push the race along by moving cars, raising race
// events, pressing device keys or setting the clock, and run frames where the screens need time to
// follow. The holder, the race and the count of race starts are shared through the fixture, so
// nothing that reads them may come before LoadRace.
class RaceScreensTest : public RaceTestWorld {
protected:
    // The event hubs and the screen builder list are reached statically and outlive a single test,
    // so they are emptied before this test's screens and scene are registered. The base world is
    // set up first.
    void SetUp() override {
        RaceTestWorld::SetUp();
        UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        Managers::ScreenBuilders::Clear();
        UI::RaceHudScreens::Register();
        UI::RaceMenuScreens::Register();
        RacingSceneBuilder::Register();
        // The lambda captures the fixture, so the subscription is kept in a member and ends with
        // it. Every wait for the start polls the count raised here.
        started = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([this] { ++raceStarts; });
    }

    // Undoes the static registrations while the world still stands; the base class takes the world
    // down last.
    void TearDown() override {
        Managers::ScreenBuilders::Clear();
        UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        RaceTestWorld::TearDown();
    }

    // With waitForStart the race is running on return. Without it the call returns after at most
    // 60 frames, for tests that look at the grid, the opening or the countdown.
    void LoadRace(const char* raceName, const char* carName, bool waitForStart = true) {
        holder = RacingSceneBuilder::ActiveRaceHolder();
        race = Load<CarSystem::Race_SO>(raceName);
        ASSERT_NE(race, nullptr);
        // The category list, race, track and car all go into the holder before the scene is
        // loaded; keep that order when adding another selection.
        holder->SetSelectedRaceCategoryListHolder(race->RaceCategoryListHolder());
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        // At sixty frames a second the limits are 50 seconds and one second. The loop also ends as
        // soon as a start is counted, so raceStarts must be 0 on entry or no frame runs at all.
        for (int i = 0; i < (waitForStart ? 3000 : 60) && raceStarts == 0; ++i) {
            Frames(1);
        }
        if (waitForStart) {
            // A count of 0 means the wait ran out, and 2 would mean the start was announced twice;
            // both fail.
            ASSERT_EQ(raceStarts, 1);
        }
    }

    // Gives null when no such view exists. The tests dereference the result directly, so it is
    // meant for views the loaded scene is known to hold.
    static engine::Transform* View(const char* name) {
        engine::UIView* view = engine::UIView::Find(name, "Race");
        return view != nullptr ? view->transform() : nullptr;
    }

    // A missing view and a hidden one both give false, so callers can poll this before the view
    // has been created.
    static bool Shown(const char* name) {
        engine::UIView* view = engine::UIView::Find(name, "Race");
        return view != nullptr && view->IsVisible();
    }

    // A missing element or one without a Text gives a marker holding the path instead of a crash,
    // so a failed comparison prints which path was not found.
    static std::string TextAt(engine::Transform& root, const std::string& path) {
        engine::Transform* at = root.Find(path);
        const auto* text = at != nullptr ? at->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<missing " + path + ">";
    }

    // Sets the car 0.6 above the point, facing the way the point does. The old velocity is cleared
    // so that speed from the last spot does not carry the car away, and three frames run so the
    // world meets it here before the next jump.
    static void Place(engine::Transform& car, const engine::Transform& at) {
        car.SetPositionAndRotation(at.position() + engine::Vector3{0.0f, 0.6f, 0.0f}, at.rotation());
        if (auto* body = car.GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vector3{});
        }
        Frames(3);
    }

    // Takes a car round the course by jumps instead of driving: through the checkpoints in rising
    // order, then onto the finish. It works for the player's car and a rival's alike, and needs
    // the scene's registry to be filled.
    static void DriveToFinish(engine::Transform& car) {
        const InGameSystem::CheckPointColliders& chain =
            dynamic_cast<InGameSystem::CheckPoints_Base*>(
                InGameSystem::ReferenceManager_RacingSystem::Instance()->StandardCheckPointColliders())
                ->CheckPointColliders();
        // Index 0 is left out: with five checkpoints the car visits 1, 2, 3 and 4 before the
        // finish.
        for (int i = 1; i < chain.TotalCheckpointCount(); ++i) {
            Place(car, *chain.GetCheckPointTransformByIndexWithLoop(i));
        }
        Place(car, *engine::GameObject::Find("Finish")->transform());
    }

    // The elements of the other race types' groups are switched off.
    static void ExpectOnlyGroup(const std::string& active) {
        engine::Transform& hud = *View("RaceView");
        for (const char* group : {"Street", "Drift", "Drag"}) {
            // Before the start the drag race's dial waits off the HUD.
            engine::Transform* slot = hud.Find(std::string("Hud/") + group + "/Speed");
            // The whole Speed slot moves between the two parents, so its first child is the dial
            // in either place. The child's own flag is read because the waiting slot is itself
            // switched off, which would hide the answer if the hierarchy were asked.
            engine::Transform* speed = (slot != nullptr ? slot : hud.Find("BeforeStart/Speed"))->GetChild(0);
            EXPECT_EQ(speed->gameObject()->activeSelf(), group == active) << group;
        }
    }

    // Adds a mouse only when there is no current one, so tests work with or without a device
    // already present.
    static engine::Mouse& TheMouse() {
        return engine::Mouse::current() != nullptr ? *engine::Mouse::current()
                                                   : engine::InputSystem::AddDevice<engine::Mouse>();
    }

    // Gives a screen point that can be handed straight to the mouse. The element must have a
    // RectTransform and should have stopped moving, since the point is not updated afterwards.
    static engine::Vector2 CentreOf(engine::Transform& element) {
        return engine::UIEventSystem::ScreenRect(*element.GetComponent<engine::RectTransform>()).center();
    }

    // Gives up quietly after 400 frames, so the caller has to assert that the view is shown.
    void WaitForGameOver() {
        for (int i = 0; i < 400 && !Shown("GameOverView"); ++i) {
            Frames(1);
        }
    }

    // Both pointers are null until LoadRace sets them.
    InGameSystem::ActiveRaceVariablesHolder_SO* holder = nullptr;
    CarSystem::Race_SO* race = nullptr;
    int raceStarts = 0;
    // Declared after raceStarts, so it is destroyed first and its callback cannot touch a counter
    // that is already gone.
    engine::ScopedSubscription started;
};

TEST_F(RaceScreensTest, AStreetRaceShowsItsHudThenTheWinnersGameOver) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    ASSERT_TRUE(Shown("RaceView"));
    ExpectOnlyGroup("Street");
    engine::Transform& hud = *View("RaceView");
    const std::string total = TextAt(hud, "Hud/Street/Position/HudPosition/Total");
    // The player is not in the AI list, hence the one added: a race with a single rival shows "2".
    EXPECT_EQ(total, std::to_string(race->AICarHolderList().size() + 1));
    // A hundred frames are a little over one and a half seconds, enough for the seconds field to
    // leave "00".
    Frames(100);
    EXPECT_NE(TextAt(hud, "Hud/Street/Timer/HudTimer/Sec"), "00") << "the timer runs with the race";

    // The dial's needle turns with the player's engine speed, its marks standing along it.
    const auto* engineSpeed =
        InGameSystem::ReferenceManager_RacingSystem::Instance()->PlayerActiveCarKarvoValuesHolder();
    ASSERT_TRUE(engineSpeed != nullptr && engineSpeed->rpm != nullptr);
    EXPECT_GT(engineSpeed->rpm->Value, 0.0f);
    engine::Transform* needle = hud.Find("Hud/Street/Speed/HudSpeed/Needle");
    ASSERT_NE(needle, nullptr);
    const float turned = UI::RpmUI::NeedleAngle(engineSpeed->rpm->Value);
    // Euler angles may come back a full turn away from the computed angle. The remainder folds the
    // difference into -180 to 180, so 270 against -90 gives 360 and then 0.
    EXPECT_NEAR(std::remainder(needle->localEulerAngles().z - turned, 360.0f), 0.0f, 0.01f);
    const auto* marks = needle->GetComponent<UI::DialNeedleMarks>();
    ASSERT_NE(marks, nullptr);
    // The marks are the needle's children, and the last one is expected at the outer radius.
    // Asserting an index above 0 demands at least two marks.
    const int last = needle->childCount() - 1;
    ASSERT_GT(last, 0);
    const engine::Vector2 tip =
        needle->GetChild(last)->GetComponent<engine::RectTransform>()->anchoredPosition();
    const engine::Vector2 expected = marks->PointAt(turned, marks->outerRadius);
    EXPECT_NEAR(tip.x, expected.x, 0.1f);
    EXPECT_NEAR(tip.y, expected.y, 0.1f);
    // At rest the needle lies to the left of straight up, and a faster engine turns it clockwise.
    EXPECT_LT(marks->PointAt(UI::RpmUI::NeedleAngle(0.0f), 1.0f).x, -0.9f);
    // With radius 1 the point is a plain direction. Left at 0, straight up at 3500 and right at
    // 7000 make half a turn clockwise; 0.9 allows about 26 degrees of slack at the ends and 0.99
    // about 8 degrees at the top.
    EXPECT_GT(marks->PointAt(UI::RpmUI::NeedleAngle(7000.0f), 1.0f).x, 0.9f);
    EXPECT_GT(marks->PointAt(UI::RpmUI::NeedleAngle(3500.0f), 1.0f).y, 0.99f);

    // Each checkpoint the player passes moves the player's marker one step along the road.
    engine::Transform* car = holder->SelectedCarDatabase()->RuntimeTransform();
    const auto* progress = hud.Find("Hud/Street/Progress/HudProgress/Player")->GetComponent<engine::Slider>();
    const auto* positionsUi = hud.Find("Hud/Street/Progress/HudProgress")->GetComponent<UI::CarPositionsUI>();
    ASSERT_GT(positionsUi->cpCount, 0);
    // The events are raised directly, without moving the car, for the first half of the
    // checkpoints. The division is whole, so a count of 7 raises 0, 1 and 2 and expects the marker
    // three steps along.
    for (int i = 0; i < positionsUi->cpCount / 2; ++i) {
        InGameSystem::Events::EventManager::CheckPointPassed(car, i);
    }
    Frames(30);
    EXPECT_NEAR(progress->value(), positionsUi->unitRoadLength * static_cast<float>(positionsUi->cpCount / 2),
                1e-3f);
    // Guards the check before it: a step length of 0 would leave both sides at 0 and still agree.
    EXPECT_GT(progress->value(), 0.3f);

    // Only the player is taken to the finish. That gives the win and also leaves the rival without
    // a finish time, which the checks on its card rely on.
    DriveToFinish(*car);
    WaitForGameOver();

    ASSERT_TRUE(Shown("GameOverView"));
    EXPECT_TRUE(Shown("FinishLine3DView"));
    EXPECT_FALSE(Shown("RaceView"));
    engine::Transform& gameOver = *View("GameOverView");
    // The panels' first children are compared, since these are what is switched on or off for the
    // result.
    EXPECT_TRUE(gameOver.Find("Win")->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(gameOver.Find("Lose")->GetChild(0)->gameObject()->activeSelf());
    // The winner stands on the left: the player, first.
    EXPECT_EQ(TextAt(gameOver, "Racers/Left/GameOverRacer/Detail/Position").substr(0, 1), "1");
    // Both cards carry their car's photo, taken from the camera spot on that card's side.
    for (const char* side : {"Left", "Right"}) {
        const auto* photo = gameOver.Find(std::string("Racers/") + side + "/GameOverRacer/Photo")
                                ->GetComponent<engine::Image>();
        ASSERT_TRUE(photo->sprite() != nullptr && photo->sprite()->texture() != nullptr) << side;
        EXPECT_EQ(photo->sprite()->texture()->width(), 512) << side;
        EXPECT_EQ(photo->sprite()->texture()->height(), 256) << side;
    }
    const auto* spots = car->gameObject()->GetComponent<InGameSystem::CarReferenceHolderOnCarPrefab>();
    ASSERT_NE(spots, nullptr);
    ASSERT_TRUE(spots->frontLeftCameraPosition && spots->frontRightCameraPosition);
    // The spots are turned into the car's own space, where negative x is its left, so the check
    // holds whichever way the car faces at the finish.
    EXPECT_LT(car->InverseTransformPoint(spots->frontLeftCameraPosition->position()).x, 0.0f);
    EXPECT_GT(car->InverseTransformPoint(spots->frontRightCameraPosition->position()).x, 0.0f);

    // The rival was still racing: its card shows dashes, not a place 0 and a time of nothing.
    auto* rival = race->GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>();
    ASSERT_NE(rival, nullptr);
    // A precondition for the dashes below: had the rival finished, its card would have a real time
    // to show and those checks would mean nothing.
    ASSERT_FALSE(UI::RacerDetailGameOver::HasFinishTime(rival->OpponentFinishTime()->Value));
    EXPECT_FALSE(
        gameOver.Find("Racers/Left/GameOverRacer/Detail/Rival/Difference")->gameObject()->activeSelf())
        << "no gap to a rival still racing";
    EXPECT_EQ(TextAt(gameOver, "Racers/Right/GameOverRacer/Detail/Position"), "-");
    for (const char* part : {"Min", "Sec", "Milli"}) {
        EXPECT_EQ(TextAt(gameOver, std::string("Racers/Right/GameOverRacer/Detail/Time/") + part), "--");
    }
    // Looks only for the inline sprite tag somewhere in the text, so the amount of the reward can
    // change without touching this test.
    EXPECT_NE(TextAt(gameOver, "Win/GameOverResult/Rewards/Cash").find("<sprite=1>"), std::string::npos);
    EXPECT_FALSE(gameOver.Find("Buttons/Restart")->gameObject()->activeSelf()) << "no restart after a win";
    auto* next = gameOver.Find("Buttons/Next")->GetComponent<UI::NextRaceButton>();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->RaceWon());
    // The button depends on whether the category has a race left, so the expected value is asked
    // of the list and the test holds for the last race too.
    EXPECT_EQ(next->gameObject()->activeSelf(), race->RaceCategoryListHolder()->HasNextRace());

    // Behind it the win banner plays its clip, pops in over its size and lands; the confetti bursts
    // as it lands, falls away and is gone after its lifetime.
    engine::Transform& finish = *View("FinishLine3DView");
    const auto* banner = finish.Find("Win")->GetComponent<engine::Animator>();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->IsInState(UI::FinishLine3DUIView::GameOverState));
    EXPECT_FALSE(finish.Find("Lose")->gameObject()->activeSelf());
    auto* confetti = finish.Find("Confetti")->GetComponent<UI::ConfettiParticles>();
    ASSERT_NE(confetti, nullptr);
    // Starts below any visible scale, so the loop's first frame already replaces it. Sampling each
    // frame is needed because the overshoot is gone by the time the banner rests.
    float largest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        largest = std::max(largest, finish.Find("Win")->localScale().x);
    }
    EXPECT_GT(largest, 1.01f) << "overshoots";
    EXPECT_FLOAT_EQ(finish.Find("Win")->localScale().x, 1.0f) << "and rests at its size";
    EXPECT_TRUE(confetti->isPlaying());
    // The pop must be over within the 40 frames while every confetti piece is still alive, which
    // ties the banner's length to the confetti's lifetime.
    EXPECT_EQ(confetti->LivePieces(), confetti->count);
    // Lifetime in seconds becomes frames: 2 seconds give 120, plus 5 to cover rounding and the
    // last update.
    Frames(static_cast<int>(confetti->lifetime * 60.0f) + 5);
    EXPECT_FALSE(confetti->isPlaying());
    EXPECT_EQ(confetti->LivePieces(), 0);
}

TEST_F(RaceScreensTest, ALostRaceShowsTheLosePanelTheWinnerOnTheLeftAndARestart) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    Frames(30);
    // The order decides the result: the rival is taken to the finish first, so the player comes in
    // behind it and gets the lose panel.
    DriveToFinish(*race->AICarHolderList()[0].CarDatabase()->RuntimeTransform());
    DriveToFinish(*holder->SelectedCarDatabase()->RuntimeTransform());
    WaitForGameOver();

    ASSERT_TRUE(Shown("GameOverView"));
    engine::Transform& gameOver = *View("GameOverView");
    EXPECT_TRUE(gameOver.Find("Lose")->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(gameOver.Find("Win")->GetChild(0)->gameObject()->activeSelf());
    // The winner of the two stands on the left, by the rival objective's verdict; the player's
    // panel carries the gap, red when the player was the slower.
    auto* objective = race->GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>();
    ASSERT_NE(objective, nullptr);
    // The sides are chosen from the objective's verdict at run time, so the card checks below
    // follow the player's card to whichever side it stands on.
    const bool playerWon = objective->AchievedControl();
    const char* playerSide = playerWon ? "Racers/Left/GameOverRacer" : "Racers/Right/GameOverRacer";
    const char* rivalSide = playerWon ? "Racers/Right/GameOverRacer" : "Racers/Left/GameOverRacer";
    EXPECT_TRUE(gameOver.Find(playerSide)->GetComponent<UI::RacerDetailGameOver>()->IsPlayerCar());
    EXPECT_FALSE(gameOver.Find(rivalSide)->GetComponent<UI::RacerDetailGameOver>()->IsPlayerCar());
    engine::Transform* gap = gameOver.Find(std::string(playerSide) + "/Detail/Rival/Difference");
    ASSERT_NE(gap, nullptr);
    // The gap needs two finish times, so it is expected exactly when the rival has one. In the won
    // race above the rival had none and the gap was hidden.
    EXPECT_EQ(gap->gameObject()->activeSelf(),
              UI::RacerDetailGameOver::HasFinishTime(objective->OpponentFinishTime()->Value));
    EXPECT_FALSE(
        gameOver.Find(std::string(rivalSide) + "/Detail/Rival/Difference")->gameObject()->activeSelf());
    EXPECT_FALSE(gameOver.Find("Buttons/Next")->gameObject()->activeSelf());
    auto* restart = gameOver.Find("Buttons/Restart")->GetComponent<UI::RestartRaceButton>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->gameObject()->activeSelf());
    EXPECT_TRUE(restart->HasPrice());

    // The lose banner drops in and comes to rest at its place; no confetti.
    engine::Transform& finish = *View("FinishLine3DView");
    engine::Transform* banner = finish.Find("Lose");
    EXPECT_TRUE(banner->GetComponent<engine::Animator>()->IsInState(UI::FinishLine3DUIView::GameOverState));
    EXPECT_FALSE(finish.Find("Win")->gameObject()->activeSelf());
    // Starts far below the resting height of -48, so the first sample always replaces it. Up is
    // positive here: a highest value above 0 proves the banner began over its place.
    float highest = -1000.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        highest = std::max(highest, banner->GetComponent<engine::RectTransform>()->anchoredPosition().y);
    }
    EXPECT_GT(highest, 0.0f) << "it came from above";
    EXPECT_FLOAT_EQ(banner->GetComponent<engine::RectTransform>()->anchoredPosition().y, -48.0f);
    EXPECT_FALSE(finish.Find("Confetti")->GetComponent<UI::ConfettiParticles>()->isPlaying());
}

TEST_F(RaceScreensTest, ADragRaceSetsUpOnlyTheDragGroup) {
    // The grid is enough: the HUD is up before the start.
    LoadRace("Race_E_Drag_Series_0", "Car_GTR_DRAG", false);
    ASSERT_TRUE(Shown("RaceView"));
    ExpectOnlyGroup("Drag");
    engine::Transform& hud = *View("RaceView");
    // No frame runs between the event and the read, so the label has to be written by the event's
    // own handler, not on the next update.
    InGameSystem::Events::EventManager::DragShiftQuality(1);
    EXPECT_EQ(TextAt(hud, "Hud/Drag/Shift/HudDragShift/Quality"), "GOOD SHIFT");
}

TEST_F(RaceScreensTest, ADriftRaceCountsDownItsClockAndFillsTheGoalBar) {
    LoadRace("Race_E_Drift_Series_0", "Car_GTR_DRIFT");
    ExpectOnlyGroup("Drift");
    engine::Transform& hud = *View("RaceView");
    const auto* objective = race->GetObjectiveByType<InGameSystem::Objective::DriftScoreObjective>();
    ASSERT_NE(objective, nullptr);
    // One second of racing has to take at least one whole second off the clock.
    Frames(60);
    // Minutes and seconds are joined into one number, so "01" and "28" give 88. If a field were
    // missing, stoi would throw on the marker text and the test would fail there.
    const int left = std::stoi(TextAt(hud, "Hud/Drift/Timer/HudTimer/Min")) * 60 +
                     std::stoi(TextAt(hud, "Hud/Drift/Timer/HudTimer/Sec"));
    EXPECT_LT(left, static_cast<int>(objective->targetTimeInSeconds));
    // Together the two bounds accept one to four seconds gone: for a target of 90 the clock may
    // read 86 to 89.
    EXPECT_GT(left, static_cast<int>(objective->targetTimeInSeconds) - 5);
    // The target is formatted by the helper named here and searched for inside the label, so
    // neither the digit grouping nor text around the number is fixed by the test.
    EXPECT_NE(TextAt(hud, "Hud/Drift/DriftScore/HudDriftScore/Goal/Target")
                  .find(Common::StringHelper::Score(objective->TargetScore())),
              std::string::npos);
}

// The countdown objects of the race's rig: switched on when the scene is ready to play, standing at
// the player's and the rival's start with the objective, and gone once the race has started.
TEST_F(RaceScreensTest, TheCountdownStandsAtTheStartsWithTheObjectiveUntilTheRaceStarts) {
    // The objective's verb and target are localized texts, so the content is loaded before the
    // race that shows them.
    ASSERT_TRUE(engine::Localization::LoadContent());
    // A career drag race: its first objective is to beat the boss.
    LoadRace("Race_E_Career_1", "Car_GTR_DRAG", false);
    // The countdown may still be switched off at this point, so it is reached by its path under
    // the rig, and the pointer is kept for polling and for the check after the start.
    engine::GameObject* countdown =
        engine::GameObject::Find("Drag Rig")->transform()->Find("Countdown 3D")->gameObject();
    for (int i = 0; i < 600 && !countdown->activeSelf(); ++i) {
        Frames(1);
    }
    ASSERT_TRUE(countdown->activeSelf());

    const auto* registry = InGameSystem::ReferenceManager_RacingSystem::Instance();
    // The expected places are looked up with the race's own indices, the player's from the track
    // and the rival's from the holder, so other spawn choices need no change here.
    const engine::Transform* playerStart =
        registry->TrackConstants()->PlayerSpawnFor(race->Track()->PlayerSpawnIndex());
    const engine::Transform* rivalStart = registry->TrackConstants()->AISpawnAt(holder->GetAIOpponentIndex());
    ASSERT_NE(playerStart, nullptr);
    ASSERT_NE(rivalStart, nullptr);
    engine::Transform& objects = *countdown->transform();
    // Positions are compared exactly: the countdown objects must take over the start positions,
    // not stand merely near them.
    EXPECT_EQ(objects.Find("Player Countdown")->position(), playerStart->position());
    EXPECT_EQ(objects.Find("Rival Countdown")->position(), rivalStart->position());
    const std::string verb = TextAt(objects, "Player Countdown/Countdown3D/Verb");
    const std::string target = TextAt(objects, "Player Countdown/Countdown3D/Target");
    EXPECT_FALSE(verb.empty());
    // The objective gives one string with a line break, while the countdown splits it over two
    // texts; joining them again shows that nothing was lost or swapped.
    EXPECT_EQ(verb + "\n" + target, race->Objectives().front()->LocalizeVerbAndTarget());

    // The player revs for the launch and the race starts.
    engine::Keyboard& keyboard = *engine::Keyboard::current();
    // The key stays down across the frames until it is released, so the engine is revved for the
    // whole wait.
    keyboard.Press(engine::Key::UpArrow);
    for (int i = 0; i < 3000 && raceStarts == 0; ++i) {
        Frames(1);
    }
    keyboard.Release(engine::Key::UpArrow);
    ASSERT_EQ(raceStarts, 1);
    EXPECT_FALSE(countdown->activeSelf()) << "gone with the start";
}

// Skipping the opening of a street race takes the countdown away at once; a drag race keeps it.
TEST_F(RaceScreensTest, ASkippedOpeningTakesTheCountdownAwayButInADragRace) {
    for (const auto& [raceName, carName, rigName] :
         {std::tuple{"Race_E_Street_Series_0", "Car_GTR_STREET", "Street Rig"},
          std::tuple{"Race_E_Drag_Series_0", "Car_GTR_DRAG", "Drag Rig"}}) {
        // The second round needs a fresh count, because LoadRace runs frames only while it is 0.
        raceStarts = 0;
        LoadRace(raceName, carName, false);
        engine::GameObject* countdown =
            engine::GameObject::Find(rigName)->transform()->Find("Countdown 3D")->gameObject();
        for (int i = 0; i < 600 && !countdown->activeSelf(); ++i) {
            Frames(1);
        }
        ASSERT_TRUE(countdown->activeSelf()) << raceName;
        InGameSystem::Events::EventManager::SkipCinematic();
        // Read straight after the skip with no frame between, so the change must happen within the
        // event. The rig name is made a std::string so that its characters are compared, not two
        // pointers.
        EXPECT_EQ(countdown->activeSelf(), std::string(rigName) == "Drag Rig") << raceName;
    }
}

// Before a drag race's start its dial and gas pedal wait hidden off the HUD and come in when the
// opening ends; the player revs on the pedal for the launch, which starts the race; at the start they
// are back in the HUD, the pedal gone and the shift buttons there instead.
TEST_F(RaceScreensTest, TheDragDialAndPedalComeInAfterTheOpeningAndTheirLaunchStartsTheRace) {
    int filmEnds = 0;
    // Subscribed before the race is loaded, so an opening that ends during the load is counted as
    // well.
    engine::ScopedSubscription film =
        InGameSystem::Events::EventManager::OnPreRaceCinematicFinished.SubscribeScoped([&] { ++filmEnds; });
    LoadRace("Race_E_Drag_Series_0", "Car_GTR_DRAG", false);
    engine::Transform& view = *View("RaceView");
    engine::Transform* dial = view.Find("BeforeStart/Speed");
    engine::Transform* pedal = view.Find("BeforeStart/Drag/Gas");
    ASSERT_NE(dial, nullptr) << "taken off the HUD";
    ASSERT_NE(pedal, nullptr);
    EXPECT_FALSE(dial->gameObject()->activeSelf());
    // The pedal is asked through the hierarchy because it can be hidden by a parent while its own
    // flag stays on.
    EXPECT_FALSE(pedal->gameObject()->activeInHierarchy());
    for (int i = 0; i < 3000 && filmEnds == 0; ++i) {
        Frames(1);
    }
    ASSERT_GT(filmEnds, 0);
    // Gives the dial and pedal time to come in. The pedal's centre is read once afterwards, so a
    // pedal still moving would be missed by the mouse.
    Frames(70);
    EXPECT_TRUE(dial->gameObject()->activeSelf());
    ASSERT_TRUE(pedal->gameObject()->activeInHierarchy());

    engine::Mouse& mouse = TheMouse();
    mouse.MoveTo(CentreOf(*pedal));
    mouse.Press(engine::MouseButton::Left);
    for (int i = 0; i < 3000 && raceStarts == 0; ++i) {
        Frames(1);
    }
    mouse.Release(engine::MouseButton::Left);
    ASSERT_EQ(raceStarts, 1) << "revved on the pedal, the car launches";
    // The same dial object must be back under the drag group; comparing its parent rules out a
    // second dial standing there instead.
    EXPECT_EQ(dial->parent(), view.Find("Hud/Drag")) << "home at the start";
    EXPECT_TRUE(dial->gameObject()->activeSelf());
    EXPECT_FALSE(view.Find("Controls/Touch/HudTouchControls/Drag")->gameObject()->activeSelf());
    EXPECT_TRUE(
        view.Find("Controls/Touch/HudTouchControls/DragAfterStart/ShiftUp")->gameObject()->activeSelf());
    EXPECT_FALSE(view.Find("BeforeStart")->gameObject()->activeSelf());
}

// The touch pedals and steering buttons drive the player's car as its keys do, held while the
// pointer is down; the nitro button fires the nitro; a key of the keyboard hides them.
TEST_F(RaceScreensTest, TouchPedalsAndSteeringDriveThePlayersCarWhileHeld) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    Frames(10);
    engine::Transform& view = *View("RaceView");
    engine::Mouse& mouse = engine::Mouse::current() != nullptr
                               ? *engine::Mouse::current()
                               : engine::InputSystem::AddDevice<engine::Mouse>();
    // Presses and leaves the button down, so each call must be followed by letGo before the next.
    // The 30 frames let the input build up to its full value.
    const auto hold = [&](const std::string& path) {
        engine::Transform* button = view.Find(path);
        EXPECT_NE(button, nullptr) << path;
        EXPECT_TRUE(button != nullptr && button->gameObject()->activeInHierarchy()) << path;
        mouse.MoveTo(
            engine::UIEventSystem::ScreenRect(*button->GetComponent<engine::RectTransform>()).center());
        mouse.Press(engine::MouseButton::Left);
        Frames(30);
    };
    const auto letGo = [&] {
        mouse.Release(engine::MouseButton::Left);
        Frames(30);
    };
    // A reference to the live inputs, so each read below sees the values of the latest frame.
    const KARVO_Inputs& inputs = InputControls::Instance()->inputs;
    struct Pedal {
        const char* button;
        // A member pointer lets one loop read a different input for each button.
        float KARVO_Inputs::*input;
        float sign;
    };
    for (const Pedal& pedal :
         {Pedal{"Gas", &KARVO_Inputs::throttleInput, 1.0f}, Pedal{"Brake", &KARVO_Inputs::brakeInput, 1.0f},
          Pedal{"Left", &KARVO_Inputs::steerInput, -1.0f}, Pedal{"Right", &KARVO_Inputs::steerInput, 1.0f}}) {
        hold(std::string("Controls/Touch/HudTouchControls/Street/") + pedal.button);
        // The sign turns left steering round: an input of -1 times -1 gives 1 and passes the same
        // 0.9 limit as the other pedals.
        EXPECT_GT(inputs.*pedal.input * pedal.sign, 0.9f) << pedal.button << " held";
        letGo();
        EXPECT_LT(std::abs(inputs.*pedal.input), 0.1f) << pedal.button << " let go";
    }

    int nitros = 0;
    // The event carries on or off, and adding the bool counts only the on, so one press that also
    // reports its end still makes 1.
    engine::ScopedSubscription nitro =
        InGameSystem::Events::EventManager::OnPlayerCarUseNitro.SubscribeScoped(
            [&](bool on) { nitros += on; });
    // A full tank makes the button pressable.
    InputControls::Instance()->KARVO->NoS = 100.0f;
    // The button needs a few frames to notice the filled tank before it can be pressed.
    Frames(5);
    hold("Hud/Street/Nitro/HudNitro");
    letGo();
    EXPECT_EQ(nitros, 1) << "the nitro button fires the nitro";

    engine::Keyboard& keyboard = *engine::Keyboard::current();
    keyboard.Press(engine::Key::UpArrow);
    Frames(2);
    keyboard.Release(engine::Key::UpArrow);
    Frames(2);
    // Casts a ray at the pedal's centre instead of reading its active flag: what matters is that
    // the pointer no longer reaches it.
    EXPECT_FALSE(
        engine::UIEventSystem::Raycast(
            engine::UIEventSystem::ScreenRect(*view.Find("Controls/Touch/HudTouchControls/Street/Gas")
                                                   ->GetComponent<engine::RectTransform>())
                .center()) == view.Find("Controls/Touch/HudTouchControls/Street/Gas")->gameObject())
        << "hidden from a keyboard driver";
}

// After a drift race, which ends wherever the car is when the clock runs out, the finish-line camera
// stands beside the player's car with a long lens.
TEST_F(RaceScreensTest, AfterADriftRaceTheFinishLineCameraFilmsTheCarFromItsSide) {
    LoadRace("Race_E_Drift_Series_0", "Car_GTR_DRIFT");
    const auto* objective = race->GetObjectiveByType<InGameSystem::Objective::DriftScoreObjective>();
    ASSERT_NE(objective, nullptr);
    // Puts the race clock 0.2 seconds before the limit, about 12 frames, so the race ends by
    // itself without playing out its full time and well inside the wait that follows.
    holder->RaceTimeAsSeconds().Value = objective->targetTimeInSeconds - 0.2f;
    WaitForGameOver();
    ASSERT_TRUE(Shown("FinishLine3DView"));
    auto* view = View("FinishLine3DView")->GetComponent<UI::FinishLine3DUIView>();
    engine::VirtualCamera* camera = view->DriftFinishCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject()->activeInHierarchy());
    ASSERT_NE(camera->FollowOffset(), nullptr);
    // The offset is in the car's own space and the camera follows the car, so it stays at the same
    // side whichever way the car has ended up facing.
    EXPECT_EQ(camera->FollowOffset()->followOffset, UI::FinishLine3DUIView::DriftCameraOffset);
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, UI::FinishLine3DUIView::DriftCameraFieldOfView);
    engine::Transform* car = holder->SelectedCarDatabase()->RuntimeTransform();
    EXPECT_EQ(camera->Follow(), car);
    Frames(5);
    // The offset is turned into a world point with the car's present position and rotation. Half a
    // unit of slack allows for the camera trailing a car that may still be moving.
    EXPECT_LT(engine::Vector3::Distance(camera->transform()->position(),
                                        car->TransformPoint(UI::FinishLine3DUIView::DriftCameraOffset)),
              0.5f)
        << "beside the car";
}

} // namespace
