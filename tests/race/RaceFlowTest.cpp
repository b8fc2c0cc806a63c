/*
 * Plays whole races of the content in the racing scene and checks what they leave behind: placing,
 * pay, category progress, streaks, finish times, analytics calls and the look of the player's car.
 * A race is put into the shared active race holder, the scene is loaded from it, and the start and
 * game-over events come back to the fixture as counters. Cars are not driven to the finish but set
 * down on one checkpoint after another, so a test decides who crosses the line first by the order
 * in which it carries them. The waits end as soon as their counter is no longer zero, so a second
 * race in the same test needs both counters cleared first.
 */
#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationGroup.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/IntVariable.h"
#include "game/race/AISetterManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/CarCheckPointController.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/RaceManager_Base.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "game/race/gameover/GameOverManager.h"
#include "game/race/objectives/BeatOpponentObjective.h"
#include "game/race/positions/CarRacePositionCalculator.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsVariables_SO.h"
#include "game/vehicle/effects/KARVO_Exhaust.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/components/CarParticleSystem.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <algorithm>
#include <memory>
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
    // Subscribes anew but leaves the counters alone, so a test that calls this a second time has
    // to zero them itself before it loads another race.
    void SetUp() override {
        RaceTestWorld::SetUp();
        RacingSceneBuilder::Register();
        screens = InGameSystem::Events::EventManager::OnStartGameOverUISequence.SubscribeScoped(
            [this] { ++screensStarted; });
        started = InGameSystem::Events::EventManager::OnRaceStarted.SubscribeScoped([this] { ++raceStarts; });
    }

    // With chooseOpponents the opponents are chosen first, as the race button does.
    void LoadRace(const char* raceName, const char* carName, bool chooseOpponents = false) {
        // The ASSERT lines in this helper return from the helper only. The calling test carries on
        // after a failure, with whatever members had been set by then.
        holder = RacingSceneBuilder::ActiveRaceHolder();
        race = Load<CarSystem::Race_SO>(raceName);
        ASSERT_NE(race, nullptr);
        category = race->RaceCategoryListHolder();
        ASSERT_NE(category, nullptr);
        if (chooseOpponents) {
            InGameSystem::AISetterManager setter(category, nullptr);
            // The same car name is used here and for the holder below, so the opponents are chosen
            // against the car the player really races. SetAIs works on the race object itself and
            // therefore has to come before the scene is loaded from it.
            setter.SetSelectedCar(Load<CarSystem::CarDatabase_SO>(carName));
            setter.SetAIs(*race);
        }
        holder->SetSelectedRaceCategoryListHolder(category);
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        // At 50 frames to the second, 3000 frames give the pre-race film and the countdown up to a
        // minute. The loop leaves on the first start, so the check below fails both when none came
        // and when two came in the same frame.
        for (int i = 0; i < 3000 && raceStarts == 0; ++i) {
            Frames(1);
        }
        ASSERT_EQ(raceStarts, 1) << "the race starts by itself once the field is in";
    }

    static InGameSystem::RaceManager_Base* Manager() {
        // Needs a loaded race scene: neither the managers object nor its component is checked for
        // null here.
        const engine::GameObject* managers =
            engine::GameObject::Find(RacingSceneBuilder::RaceManagersObjectName);
        return managers->GetComponent<InGameSystem::GeneralRaceManager>()->ActiveRaceManager();
    }

    // Looked up again for every drive instead of being kept in the fixture, because a test may
    // load several races one after another and the chain belongs to the current one.
    static const InGameSystem::CheckPointColliders& Chain() {
        return dynamic_cast<InGameSystem::CheckPoints_Base*>(
                   ReferenceManager_RacingSystem::Instance()->StandardCheckPointColliders())
            ->CheckPointColliders();
    }

    // Puts the car on the pose for a few physics steps so its triggers hear it arrive.
    static void Place(engine::Transform& car, const engine::Transform& at) {
        // The pose is raised by 0.6 so that the car arrives above the checkpoint's own height. Its
        // rotation is taken over too, so the car faces the way the checkpoint does.
        car.SetPositionAndRotation(at.position() + engine::Vector3{0.0f, 0.6f, 0.0f}, at.rotation());
        if (auto* body = car.GetComponent<engine::Rigidbody>()) {
            // Speed left from before the move would carry the car off the pose during the frames
            // that follow.
            body->SetVelocity(engine::Vector3{});
        }
        Frames(3);
    }

    // The car through every checkpoint after the start line, then over the finish.
    static void DriveToFinish(engine::Transform& car) {
        const InGameSystem::CheckPointColliders& chain = Chain();
        // Index 0 is the start line, which the car has behind it already. With a chain of 5 the
        // car visits 1, 2, 3 and 4 and then the finish: 5 places of 3 frames, or 15 frames and 0.3
        // s of race time. A car carried round after another one therefore finishes later by the
        // length of its own trip.
        for (int i = 1; i < chain.TotalCheckpointCount(); ++i) {
            Place(car, *chain.GetCheckPointTransformByIndexWithLoop(i));
        }
        Place(car, *engine::GameObject::Find("Finish")->transform());
    }

    // Works only after the holder has a selected car and the scene has spawned it. The transform
    // is the one of the running race, so it must not be kept across a reload.
    engine::Transform* PlayerCar() const { return holder->SelectedCarDatabase()->RuntimeTransform(); }

    // Gives up after 200 frames, 4 s, without failing; the caller has to check the counter
    // afterwards.
    void WaitForScreens() {
        for (int i = 0; i < 200 && screensStarted == 0; ++i) {
            Frames(1);
        }
    }

    // The balance is whatever the wallet holds at the moment, so the tests compare two readings
    // and never a fixed sum.
    static double Cash() {
        return Common::Currency::LocalCurrencyManager_SO::Instance()
            .GetCurrencyVariable(Common::LocalCurrencyType::CASH)
            ->Value;
    }

    // These three point at shared content objects that the fixture does not own. They are null
    // until a race is loaded.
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
    // A streak above zero is planted so that the reset to 0 checked below can be told from a
    // streak that was never there.
    Common::GlobalVariablesHolder_SO::Instance().LoseStreak = 3;
    const int winsBefore = Common::GlobalVariablesHolder_SO::Instance().WinStreak;

    Frames(30);
    DriveToFinish(*PlayerCar());
    WaitForScreens();

    ASSERT_EQ(screensStarted, 1);
    // The win has already moved the category on, so the reward is looked up with the index read
    // before the finish. With the current index it would be the next race's reward.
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
    // Seat i holds the values of the race's opponent i, so the race's own opponent list sets the
    // bound.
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
    // The opponent completes its whole trip before the player's begins, which makes the player
    // second: one car is over the line ahead of it and the others are still on the road.
    DriveToFinish(*opponent);
    DriveToFinish(*PlayerCar());
    WaitForScreens();

    ASSERT_EQ(screensStarted, 1);
    const float loss = category->GetCashRewardValue(indexBefore, false);
    EXPECT_DOUBLE_EQ(holder->RaceCashReward(), loss);
    EXPECT_DOUBLE_EQ(Cash() - cashBefore, loss);
    // A loss leaves the index where it was, so the same race is up again.
    EXPECT_EQ(category->GetActiveRaceIndex(), indexBefore);
    EXPECT_EQ(Common::GlobalVariablesHolder_SO::Instance().WinStreak, 0);
    EXPECT_EQ(Load<Common::IntVariable>("MyPosition")->Value, 2);
}

// The rival is beaten when the player's time is better than the rival's: its real time when it
// crossed the line, or the one estimated from its progress when it had not. The rival is the
// opponent in its seat, also when several opponents race the same car (as the content's do before
// the opponents are chosen) or each a copy of its own.
TEST_F(RaceFlowTest, TheRivalIsBeatenOnlyByABetterTime) {
    // The order in which the cars are carried over the line. RivalNotFinished leaves the rival on
    // the road, so its time has to be estimated.
    enum class Order { RivalFirst, PlayerFirst, RivalNotFinished, OtherOpponentFirst };
    struct Case {
        Order order;
        bool beaten;
    };
    // Two ways of filling the field times four finishing orders make eight races, each loaded from
    // scratch.
    for (const bool chooseOpponents : {false, true}) {
        for (const Case c : {Case{Order::RivalFirst, false}, Case{Order::PlayerFirst, true},
                             Case{Order::RivalNotFinished, true}, Case{Order::OtherOpponentFirst, true}}) {
            SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(c.order) << ", opponents chosen "
                                            << chooseOpponents);
            // The framework has already called SetUp before the first pass and calls TearDown
            // after the last. Tearing down first and setting up second keeps the pairs matched on
            // every pass.
            TearDown();
            SetUp();
            // Counts left from the previous pass would end the wait in LoadRace at once and let
            // the race be judged before it had started.
            screensStarted = 0;
            raceStarts = 0;
            LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET", chooseOpponents);
            auto* beat = race->GetObjectiveByType<InGameSystem::Objective::BeatOpponentObjective>();
            ASSERT_NE(beat, nullptr);
            engine::Transform* rival = nullptr;
            engine::Transform* other = nullptr;
            // Entries that are not AI controllers, such as the player's, fail the cast and are
            // skipped. The opponent whose index matches the objective becomes the rival; each of
            // the rest overwrites other, so the last one in the list is used.
            for (const auto& ref : Manager()->karvoProxyControllerList) {
                if (const auto* ai =
                        dynamic_cast<const KARVOTranslator::AIKarvoProxyController*>(ref.get())) {
                    (ai->AIIndex() == beat->OpponentIndex() ? rival : other) = ai->carTransform();
                }
            }
            ASSERT_NE(rival, nullptr);
            ASSERT_NE(other, nullptr);
            // The film, the HUD's marker and the game-over screens find the rival by its car data.
            EXPECT_EQ(race->AICarHolderList()[static_cast<std::size_t>(beat->OpponentIndex())]
                          .CarDatabase()
                          ->RuntimeTransform(),
                      rival);
            Frames(30);
            switch (c.order) {
            case Order::RivalFirst:
                DriveToFinish(*rival);
                DriveToFinish(*PlayerCar());
                break;
            case Order::PlayerFirst:
                DriveToFinish(*PlayerCar());
                DriveToFinish(*rival);
                break;
            case Order::RivalNotFinished:
                DriveToFinish(*PlayerCar());
                break;
            // The player comes in behind another opponent but ahead of the rival. The objective
            // must still count as achieved, because it compares these two cars and not the
            // placing.
            case Order::OtherOpponentFirst:
                DriveToFinish(*other);
                DriveToFinish(*PlayerCar());
                break;
            }
            WaitForScreens();
            ASSERT_EQ(screensStarted, 1);
            EXPECT_EQ(beat->AchievedControl(), c.beaten);
        }
    }
}

TEST_F(RaceFlowTest, ASecondFinishReportPaysNothingMore) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    const double cashBefore = Cash();
    Frames(10);
    DriveToFinish(*PlayerCar());
    // Repeats by hand the report that crossing the line has already caused, before the screens are
    // waited for, so both reports fall into the same end of race.
    InGameSystem::Events::EventManager::RaceIsOverForCar(PlayerCar(), holder->raceTimeAsSeconds);
    WaitForScreens();
    // Ten more frames give a second screen sequence or a late second payment time to show up in
    // the checks.
    Frames(10);
    EXPECT_EQ(screensStarted, 1);
    EXPECT_DOUBLE_EQ(Cash() - cashBefore, holder->RaceCashReward());
}

TEST_F(RaceFlowTest, AFieldThatCannotLoadEndsInTheErrorPath) {
    // Declared before the subscription, so it is destroyed after it and the callback never writes
    // to a dead vector.
    std::vector<std::string> errors;
    const engine::ScopedSubscription failed = Common::EventManager::OnExceptionOccurred.SubscribeScoped(
        [&errors](const std::string& message) { errors.push_back(message); });
    holder = RacingSceneBuilder::ActiveRaceHolder();
    race = Load<CarSystem::Race_SO>("Race_E_Street_Series_0");
    holder->SetSelectedRaceCategoryListHolder(race->RaceCategoryListHolder());
    holder->SetRaceSo(race);
    holder->SetTrackSo(race->Track());
    // The missing car is what keeps the field from loading. LoadRace cannot be used for this,
    // since it insists on a car name and on a race start.
    holder->SetSelectedCarDatabase(nullptr);
    engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
    Frames(20);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(raceStarts, 0);
}

// Writes down the race's analytics calls.
class RaceAnalyticsRecorder final : public Analytics::AnalyticsController_Base {
public:
    // The analytics manager takes ownership of the recorder, so the calls go into a vector of the
    // test's own, where they can still be read.
    explicit RaceAnalyticsRecorder(std::vector<std::string>& calls) : calls(calls) {}
    void Init() override {}
    void LogResetCar(int checkpointIndex, const std::string& sceneName) override {
        calls.push_back("reset " + std::to_string(checkpointIndex) + " " + sceneName);
    }
    void LogConsecutiveFails() override { calls.emplace_back("consecutive fails"); }

private:
    std::vector<std::string>& calls;
};

// A reset of the player's car is reported with the checkpoint it goes back to and the track's
// scene (an opponent's reset is not); losing a second race in a row is reported once.
TEST_F(RaceFlowTest, ThePlayersResetsAndTheSecondLossInARowGoToAnalytics) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    // The test brings its own variables under their own save key, so that reports marked as
    // already sent elsewhere do not silence the one expected here.
    Analytics::AnalyticsVariables_SO onceOnly;
    onceOnly.SetSaveKey("race analytics");
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<Analytics::AnalyticsManager>();
    analytics->analyticsVariables = &onceOnly;
    analytics->Init();
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Analytics::AnalyticsController_Base>> controllers;
    controllers.push_back(std::make_unique<RaceAnalyticsRecorder>(calls));
    analytics->SetControllers(std::move(controllers));
    // With one loss already on the books, the race lost below is the second in a row.
    Common::GlobalVariablesHolder_SO::Instance().LoseStreak = 1;
    Frames(30);

    engine::Transform* opponent = race->AICarHolderList()[0].CarDatabase()->RuntimeTransform();
    ASSERT_NE(opponent, nullptr);
    InGameSystem::Events::EventManager::FireOnResetCar(opponent);
    EXPECT_TRUE(calls.empty()) << "an opponent's reset is not the player's";
    // Read before the reset is fired, so the expectation rests on the state the reset starts from.
    const int next = PlayerCar()->GetComponent<InGameSystem::CarCheckPointController>()->nextCheckPointIndex;
    InGameSystem::Events::EventManager::FireOnResetCar(PlayerCar());
    // The street tracks are one scene each, so the track's own scene is reported.
    ASSERT_TRUE(race->Track()->AdditiveSceneNames().empty());
    // The car goes back to the last checkpoint it passed, one before the next one due: with 4 as
    // the next index the entry begins with "reset 3".
    const std::vector<std::string> reset{"reset " + std::to_string(next - 1) + " " +
                                         race->Track()->SceneNameForLoading()};
    EXPECT_EQ(calls, reset);

    // Drops the reset entry, so what is counted below comes from the finish alone.
    calls.clear();
    DriveToFinish(*opponent);
    DriveToFinish(*PlayerCar());
    WaitForScreens();
    ASSERT_EQ(screensStarted, 1);
    // Only this one text is counted, so other calls made during the drive do not disturb the
    // check.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "consecutive fails"), 1);
}

// The player's car wears its saved colours on the parts named for them, carries its exhausts (the
// opponents carry none) and smokes its driven wheels in the burnout.
TEST_F(RaceFlowTest, ThePlayersRaceCarWearsItsSavedColoursAndItsExhausts) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    CarSystem::CarDatabase_SO* car = holder->SelectedCarDatabase();
    // The expected colour is followed from the car's data: its customization groups, the body
    // colour group, the item saved there and that item's paint. Each link is asserted, because the
    // next one is read through it.
    CarSystem::CustomizationGroupDict* groups = CarSystem::CarCustomizationDatabase_SO::GroupsOf(*car);
    ASSERT_NE(groups, nullptr);
    const auto body = groups->find(Common::CustomizationType::BodyColor);
    ASSERT_NE(body, groups->end());
    const CarSystem::CustomizationItem* saved = body->second.SavedCustomizationItem();
    ASSERT_NE(saved, nullptr);
    const auto* paint = dynamic_cast<const CarSystem::ColorCustomizationItemProperties*>(
        saved->GetCustomizationItemProperties());
    ASSERT_NE(paint, nullptr);
    ASSERT_NE(paint->colorAndMaterial.colorSO, nullptr);

    const engine::GameObject* bodyPiece = nullptr;
    // Looks at the car's direct children only; a part named Body deeper down would not be found.
    for (int i = 0; i < PlayerCar()->childCount(); ++i) {
        if (PlayerCar()->GetChild(i)->gameObject()->name == "Body") {
            bodyPiece = PlayerCar()->GetChild(i)->gameObject();
        }
    }
    ASSERT_NE(bodyPiece, nullptr);
    const auto* renderer = bodyPiece->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->sharedMaterial()->GetColor("_Color"), paint->colorAndMaterial.colorSO->color);

    const auto* kit = PlayerCar()->GetComponent<KARVO_CarControllerV3>();
    EXPECT_EQ(kit->Exhausts().size(), 2u);
    // The film's burnout brought out the driven wheels' smoke, which lasts past the start.
    const KARVO_WheelCollider* driven = kit->RearLeftWheelCollider.get();
    ASSERT_NE(driven->preRaceTireParticle.get(), nullptr);
    EXPECT_TRUE(driven->preRaceTireParticle->gameObject()->activeSelf());
    engine::Transform* opponent = race->AICarHolderList()[0].CarDatabase()->RuntimeTransform();
    ASSERT_NE(opponent, nullptr);
    EXPECT_TRUE(opponent->gameObject()->GetComponentsInChildren<KARVO_Exhaust>(true).empty());
}

} // namespace
