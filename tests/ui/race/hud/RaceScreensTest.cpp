// The race's screens in a real race: the HUD built from its layout over the race managers, read
// while the race runs, then the game-over screens with the racers and the result after the finish.

#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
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
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/race/objectives/DriftScoreObjective.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/shell/scenes/ScreenBuilders.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/race/gameover/NextRaceButton.h"
#include "game/ui/race/gameover/RacerDetailGameOver.h"
#include "game/ui/race/gameover/RestartRaceButton.h"
#include "game/ui/race/hud/CarPositionsUI.h"
#include "game/ui/race/hud/RaceHudScreens.h"
#include "game/ui/race/hud/RaceUIView.h"

#include <string>

namespace {

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;

class RaceScreensTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        Managers::ScreenBuilders::Clear();
        UI::RaceHudScreens::Register();
        RacingSceneBuilder::Register();
        started = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([this] { ++raceStarts; });
    }

    void TearDown() override {
        Managers::ScreenBuilders::Clear();
        UI::EventManager::ClearAllListeners();
        engine::UIMessages::ClearAllListeners();
        RaceTestWorld::TearDown();
    }

    void LoadRace(const char* raceName, const char* carName, bool waitForStart = true) {
        holder = RacingSceneBuilder::ActiveRaceHolder();
        race = Load<CarSystem::Race_SO>(raceName);
        ASSERT_NE(race, nullptr);
        holder->SetSelectedRaceCategoryListHolder(race->RaceCategoryListHolder());
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        for (int i = 0; i < (waitForStart ? 3000 : 60) && raceStarts == 0; ++i) {
            Frames(1);
        }
        if (waitForStart) {
            ASSERT_EQ(raceStarts, 1);
        }
    }

    static engine::Transform* View(const char* name) {
        engine::UIView* view = engine::UIView::Find(name, "Race");
        return view != nullptr ? view->transform() : nullptr;
    }

    static bool Shown(const char* name) {
        engine::UIView* view = engine::UIView::Find(name, "Race");
        return view != nullptr && view->IsVisible();
    }

    static std::string TextAt(engine::Transform& root, const std::string& path) {
        engine::Transform* at = root.Find(path);
        const auto* text = at != nullptr ? at->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text() : "<missing " + path + ">";
    }

    static void Place(engine::Transform& car, const engine::Transform& at) {
        car.SetPositionAndRotation(at.position() + engine::Vector3{0.0f, 0.6f, 0.0f}, at.rotation());
        if (auto* body = car.GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vector3{});
        }
        Frames(3);
    }

    static void DriveToFinish(engine::Transform& car) {
        const InGameSystem::CheckPointColliders& chain =
            dynamic_cast<InGameSystem::CheckPoints_Base*>(
                InGameSystem::ReferenceManager_RacingSystem::Instance()->StandardCheckPointColliders())
                ->CheckPointColliders();
        for (int i = 1; i < chain.TotalCheckpointCount(); ++i) {
            Place(car, *chain.GetCheckPointTransformByIndexWithLoop(i));
        }
        Place(car, *engine::GameObject::Find("Finish")->transform());
    }

    // The elements of the other race types' groups are switched off.
    static void ExpectOnlyGroup(const std::string& active) {
        engine::Transform& hud = *View("RaceView");
        for (const char* group : {"Street", "Drift", "Drag"}) {
            engine::Transform* speed = hud.Find(std::string("Hud/") + group + "/Speed")->GetChild(0);
            EXPECT_EQ(speed->gameObject()->activeSelf(), group == active) << group;
        }
    }

    void WaitForGameOver() {
        for (int i = 0; i < 400 && !Shown("GameOverView"); ++i) {
            Frames(1);
        }
    }

    InGameSystem::ActiveRaceVariablesHolder_SO* holder = nullptr;
    CarSystem::Race_SO* race = nullptr;
    int raceStarts = 0;
    engine::ScopedSubscription started;
};

TEST_F(RaceScreensTest, AStreetRaceShowsItsHudThenTheWinnersGameOver) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    ASSERT_TRUE(Shown("RaceView"));
    ExpectOnlyGroup("Street");
    engine::Transform& hud = *View("RaceView");
    const std::string total = TextAt(hud, "Hud/Street/Position/HudPosition/Total");
    EXPECT_EQ(total, std::to_string(race->AICarHolderList().size() + 1));
    Frames(100);
    EXPECT_NE(TextAt(hud, "Hud/Street/Timer/HudTimer/Sec"), "00") << "the timer runs with the race";

    // Each checkpoint the player passes moves the player's marker one step along the road.
    engine::Transform* car = holder->SelectedCarDatabase()->RuntimeTransform();
    const auto* progress = hud.Find("Hud/Street/Progress/HudProgress/Player")->GetComponent<engine::Slider>();
    const auto* positionsUi = hud.Find("Hud/Street/Progress/HudProgress")->GetComponent<UI::CarPositionsUI>();
    ASSERT_GT(positionsUi->cpCount, 0);
    for (int i = 0; i < positionsUi->cpCount / 2; ++i) {
        InGameSystem::Events::EventManager::CheckPointPassed(car, i);
    }
    Frames(30);
    EXPECT_NEAR(progress->value(), positionsUi->unitRoadLength * static_cast<float>(positionsUi->cpCount / 2),
                1e-3f);
    EXPECT_GT(progress->value(), 0.3f);

    DriveToFinish(*car);
    WaitForGameOver();

    ASSERT_TRUE(Shown("GameOverView"));
    EXPECT_TRUE(Shown("FinishLine3DView"));
    EXPECT_FALSE(Shown("RaceView"));
    engine::Transform& gameOver = *View("GameOverView");
    EXPECT_TRUE(gameOver.Find("Win")->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(gameOver.Find("Lose")->GetChild(0)->gameObject()->activeSelf());
    // The winner stands on the left: the player, first.
    EXPECT_EQ(TextAt(gameOver, "Racers/Left/GameOverRacer/Detail/Position").substr(0, 1), "1");
    EXPECT_NE(TextAt(gameOver, "Win/GameOverResult/Rewards/Cash").find("<sprite=1>"), std::string::npos);
    EXPECT_FALSE(gameOver.Find("Buttons/Restart")->gameObject()->activeSelf()) << "no restart after a win";
    auto* next = gameOver.Find("Buttons/Next")->GetComponent<UI::NextRaceButton>();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->RaceWon());
    EXPECT_EQ(next->gameObject()->activeSelf(), race->RaceCategoryListHolder()->HasNextRace());
}

TEST_F(RaceScreensTest, ALostRaceShowsTheLosePanelTheWinnerOnTheLeftAndARestart) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    Frames(30);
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
    const bool playerWon = objective->AchievedControl();
    const char* playerSide = playerWon ? "Racers/Left/GameOverRacer" : "Racers/Right/GameOverRacer";
    const char* rivalSide = playerWon ? "Racers/Right/GameOverRacer" : "Racers/Left/GameOverRacer";
    EXPECT_TRUE(gameOver.Find(playerSide)->GetComponent<UI::RacerDetailGameOver>()->IsPlayerCar());
    EXPECT_FALSE(gameOver.Find(rivalSide)->GetComponent<UI::RacerDetailGameOver>()->IsPlayerCar());
    engine::Transform* gap = gameOver.Find(std::string(playerSide) + "/Detail/Rival/Difference");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->gameObject()->activeSelf(), objective->OpponentFinishTime()->Value > 0.0f);
    EXPECT_FALSE(
        gameOver.Find(std::string(rivalSide) + "/Detail/Rival/Difference")->gameObject()->activeSelf());
    EXPECT_FALSE(gameOver.Find("Buttons/Next")->gameObject()->activeSelf());
    auto* restart = gameOver.Find("Buttons/Restart")->GetComponent<UI::RestartRaceButton>();
    ASSERT_NE(restart, nullptr);
    EXPECT_TRUE(restart->gameObject()->activeSelf());
    EXPECT_TRUE(restart->HasPrice());
}

TEST_F(RaceScreensTest, ADragRaceSetsUpOnlyTheDragGroup) {
    // The grid is enough: the HUD is up before the start.
    LoadRace("Race_E_Drag_Series_0", "Car_GTR_DRAG", false);
    ASSERT_TRUE(Shown("RaceView"));
    ExpectOnlyGroup("Drag");
    engine::Transform& hud = *View("RaceView");
    InGameSystem::Events::EventManager::DragShiftQuality(1);
    EXPECT_EQ(TextAt(hud, "Hud/Drag/Shift/HudDragShift/Quality"), "GOOD SHIFT");
}

TEST_F(RaceScreensTest, ADriftRaceCountsDownItsClockAndFillsTheGoalBar) {
    LoadRace("Race_E_Drift_Series_0", "Car_GTR_DRIFT");
    ExpectOnlyGroup("Drift");
    engine::Transform& hud = *View("RaceView");
    const auto* objective = race->GetObjectiveByType<InGameSystem::Objective::DriftScoreObjective>();
    ASSERT_NE(objective, nullptr);
    Frames(60);
    const int left = std::stoi(TextAt(hud, "Hud/Drift/Timer/HudTimer/Min")) * 60 +
                     std::stoi(TextAt(hud, "Hud/Drift/Timer/HudTimer/Sec"));
    EXPECT_LT(left, static_cast<int>(objective->targetTimeInSeconds));
    EXPECT_GT(left, static_cast<int>(objective->targetTimeInSeconds) - 5);
    EXPECT_NE(TextAt(hud, "Hud/Drift/DriftScore/HudDriftScore/Goal/Target")
                  .find(Common::StringHelper::Score(objective->TargetScore())),
              std::string::npos);
}

} // namespace
