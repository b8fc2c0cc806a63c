#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/RaceManager_Base.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "game/race/gameover/GameOverManager.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;
using InGameSystem::ReferenceManager_RacingSystem;

namespace {

// A race of the content loaded from the active race holder as the race button leaves it, with a
// driver that carries cars through the track's checkpoints and over the finish line.
class RaceFlowTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        RacingSceneBuilder::Register();
        screens = InGameSystem::Events::EventManager::OnStartGameOverUISequence.SubscribeScoped(
            [this] { ++screensStarted; });
        started = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([this] { ++raceStarts; });
    }

    void LoadRace(const char* raceName, const char* carName) {
        holder = RacingSceneBuilder::ActiveRaceHolder();
        race = Load<CarSystem::Race_SO>(raceName);
        ASSERT_NE(race, nullptr);
        category = race->RaceCategoryListHolder();
        ASSERT_NE(category, nullptr);
        holder->SetSelectedRaceCategoryListHolder(category);
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        for (int i = 0; i < 3000 && raceStarts == 0; ++i) {
            Frames(1);
        }
        ASSERT_EQ(raceStarts, 1) << "the race starts by itself once the field is in";
    }

    static InGameSystem::RaceManager_Base* Manager() {
        const engine::GameObject* managers =
            engine::GameObject::Find(RacingSceneBuilder::RaceManagersObjectName);
        return managers->GetComponent<InGameSystem::GeneralRaceManager>()->ActiveRaceManager();
    }

    static const InGameSystem::CheckPointColliders& Chain() {
        return dynamic_cast<InGameSystem::CheckPoints_Base*>(
                   ReferenceManager_RacingSystem::Instance()->StandardCheckPointColliders())
            ->CheckPointColliders();
    }

    // Puts the car on the pose for a few physics steps so its triggers hear it arrive.
    static void Place(engine::Transform& car, const engine::Transform& at) {
        car.SetPositionAndRotation(at.position() + engine::Vector3{0.0f, 0.6f, 0.0f}, at.rotation());
        if (auto* body = car.GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(engine::Vector3{});
        }
        Frames(3);
    }

    // The car through every checkpoint after the start line, then over the finish.
    static void DriveToFinish(engine::Transform& car) {
        const InGameSystem::CheckPointColliders& chain = Chain();
        for (int i = 1; i < chain.TotalCheckpointCount(); ++i) {
            Place(car, *chain.GetCheckPointTransformByIndexWithLoop(i));
        }
        Place(car, *engine::GameObject::Find("Finish")->transform());
    }

    engine::Transform* PlayerCar() const { return holder->SelectedCarDatabase()->RuntimeTransform(); }

    void WaitForScreens() {
        for (int i = 0; i < 200 && screensStarted == 0; ++i) {
            Frames(1);
        }
    }

    static double Cash() {
        return Common::Currency::LocalCurrencyManager_SO::Instance()
            .GetCurrencyVariable(Common::LocalCurrencyType::CASH)
            ->Value;
    }

    InGameSystem::ActiveRaceVariablesHolder_SO* holder = nullptr;
    CarSystem::Race_SO* race = nullptr;
    CarSystem::RaceCategoryListHolder_SO* category = nullptr;
    int screensStarted = 0;
    int raceStarts = 0;
    engine::ScopedSubscription screens;
    engine::ScopedSubscription started;
};

TEST_F(RaceFlowTest, AWonStreetRaceIsJudgedPaidAndMovesTheCategoryOn) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    const double cashBefore = Cash();
    const int indexBefore = category->GetActiveRaceIndex();
    const int finishesBefore = category->RaceFinishCount();
    Common::GlobalVariablesHolder_SO::Instance().LoseStreak = 3;
    const int winsBefore = Common::GlobalVariablesHolder_SO::Instance().WinStreak;

    Frames(30);
    DriveToFinish(*PlayerCar());
    WaitForScreens();

    ASSERT_EQ(screensStarted, 1);
    const float reward = category->GetCashRewardValue(indexBefore, true);
    EXPECT_GT(reward, 0.0f);
    EXPECT_DOUBLE_EQ(holder->RaceCashReward(), reward);
    EXPECT_DOUBLE_EQ(Cash() - cashBefore, reward);
    EXPECT_EQ(category->GetActiveRaceIndex(), indexBefore + 1);
    EXPECT_EQ(category->RaceFinishCount(), finishesBefore + 1);
    EXPECT_EQ(Common::GlobalVariablesHolder_SO::Instance().WinStreak, winsBefore + 1);
    EXPECT_EQ(Common::GlobalVariablesHolder_SO::Instance().LoseStreak, 0);
    EXPECT_EQ(Load<Common::IntVariable>("MyPosition")->Value, 1);
    EXPECT_TRUE(holder->IsRaceEnded().Value);
    EXPECT_TRUE(holder->IsGameOverSequenceStarted().Value);
    // Every opponent got a finish time, estimated from its progress, behind the player's.
    const float playerTime =
        ReferenceManager_RacingSystem::Instance()->PlayerActiveCarKarvoValuesHolder()->raceFinishTime->Value;
    EXPECT_GT(playerTime, 0.0f);
    const auto& seats = ReferenceManager_RacingSystem::Instance()->AIActiveCarKarvoValuesHolderList();
    for (std::size_t i = 0; i < race->AICarHolderList().size(); ++i) {
        EXPECT_GT(seats[i]->raceFinishTime->Value, playerTime) << "opponent " << i;
    }
}

TEST_F(RaceFlowTest, ALostRacePaysTheLossRewardAndKeepsTheCategory) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    const double cashBefore = Cash();
    const int indexBefore = category->GetActiveRaceIndex();
    Frames(30);
    // The first opponent gets there first.
    engine::Transform* opponent = race->AICarHolderList()[0].CarDatabase()->RuntimeTransform();
    ASSERT_NE(opponent, nullptr);
    DriveToFinish(*opponent);
    DriveToFinish(*PlayerCar());
    WaitForScreens();

    ASSERT_EQ(screensStarted, 1);
    const float loss = category->GetCashRewardValue(indexBefore, false);
    EXPECT_DOUBLE_EQ(holder->RaceCashReward(), loss);
    EXPECT_DOUBLE_EQ(Cash() - cashBefore, loss);
    EXPECT_EQ(category->GetActiveRaceIndex(), indexBefore);
    EXPECT_EQ(Common::GlobalVariablesHolder_SO::Instance().WinStreak, 0);
    EXPECT_EQ(Load<Common::IntVariable>("MyPosition")->Value, 2);
}

TEST_F(RaceFlowTest, ASecondFinishReportPaysNothingMore) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    const double cashBefore = Cash();
    Frames(10);
    DriveToFinish(*PlayerCar());
    InGameSystem::Events::EventManager::RaceIsOverForCar(PlayerCar(), holder->raceTimeAsSeconds);
    WaitForScreens();
    Frames(10);
    EXPECT_EQ(screensStarted, 1);
    EXPECT_DOUBLE_EQ(Cash() - cashBefore, holder->RaceCashReward());
}

TEST_F(RaceFlowTest, AFieldThatCannotLoadEndsInTheErrorPath) {
    std::vector<std::string> errors;
    const engine::ScopedSubscription failed = Common::EventManager::OnExceptionOccurred.SubscribeScoped(
        [&errors](const std::string& message) { errors.push_back(message); });
    holder = RacingSceneBuilder::ActiveRaceHolder();
    race = Load<CarSystem::Race_SO>("Race_E_Street_Series_0");
    holder->SetSelectedRaceCategoryListHolder(race->RaceCategoryListHolder());
    holder->SetRaceSo(race);
    holder->SetTrackSo(race->Track());
    holder->SetSelectedCarDatabase(nullptr);
    engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
    Frames(20);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(raceStarts, 0);
}

} // namespace
