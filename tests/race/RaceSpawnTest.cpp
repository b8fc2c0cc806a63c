#include "race/RaceTestWorld.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabaseHolder.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/CarControlTypeVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/RaceManager_Base.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/StreetRaceManager.h"
#include "game/race/TrackConstants.h"
#include "game/vehicle/proxy/AIKarvoProxyController.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"

#include <memory>
#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;
using KARVOTranslator::AIKarvoProxyController;
using KARVOTranslator::KarvoProxyControllerBase;

namespace {

// Stands in for the race's opponent objective: the opponent to beat and whether the player leads.
class OpponentObjective : public CarSystem::ObjectiveBase, public InGameSystem::IOpponentObjective {
public:
    int opponentIndex = 0;
    bool playerAhead = false;

    // Chooses the opponent by its index in the race's list of AI cars.
    int OpponentIndex() const override { return opponentIndex; }
    // The street race passes this answer on to the marker, so true here arrives there as "the
    // opponent is behind".
    bool AchievedControl() override { return playerAhead; }
    std::string LocalizeBaseKey() const override { return {}; }
    std::string LocalizedUITextForObjective() const override { return {}; }
    std::string LocalizedStatusUITextForObjective() const override { return {}; }
    std::string LocalizeVerbAndTarget() const override { return {}; }
};

// Stands in for the opponent marker of the heads-up display.
class RecordingMarker : public engine::MonoBehaviour, public InGameSystem::IOpponentMarker {
public:
    engine::Transform* player = nullptr;
    engine::Transform* target = nullptr;
    int inits = 0;
    // One entry per SetMode call, so the size also tells how many frames drove the marker.
    std::vector<bool> modes;

    void Init(engine::Transform* playerCar, engine::Transform* targetCar, bool enable) override {
        player = playerCar;
        target = targetCar;
        // Counts the enabling calls alone, though a disabling one would still overwrite both
        // transforms.
        inits += enable ? 1 : 0;
    }
    void SetMode(bool opponentIsBehind) override { modes.push_back(opponentIsBehind); }
};

// The race scene loaded from its builder for a race of the content, the player in the given car.
class RaceSpawnTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        ASSERT_NE(CarSystem::AllCarsDatabase_SO::Instance(), nullptr);
        // The builder has to be registered before LoadRace can load its scene by name.
        RacingSceneBuilder::Register();
        // Subscribed before any scene is loaded, so a report raised early in the spawning is not
        // missed.
        spawnedReports =
            CarSystem::EventManager::OnAllCarsInRaceAreSpawned.SubscribeScoped([this] { ++allSpawned; });
    }

    // A failed ASSERT in here leaves this helper and not the calling test, which is why the tests
    // check the manager again themselves.
    void LoadRace(const char* raceName, const char* carName) {
        // Cleared so that the wait below ends on the report of this load and not on an earlier
        // one.
        allSpawned = 0;
        holder = RacingSceneBuilder::ActiveRaceHolder();
        ASSERT_NE(holder, nullptr);
        race = Load<CarSystem::Race_SO>(raceName);
        ASSERT_NE(race, nullptr);
        // Race, track and car must be in the holder before the scene loads, because the scene's
        // managers take their race from it.
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(Load<CarSystem::CarDatabase_SO>(carName));
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));
        // Stops at the first spawn report and gives up after 40 frames, so a race that never
        // completes its field fails in the test's checks instead of hanging.
        for (int i = 0; i < 40 && allSpawned == 0; ++i) {
            Frames(1);
        }
    }

    // Null when the managers' object is not in the scene, and also when its driver has no active
    // manager.
    InGameSystem::RaceManager_Base* Manager() const {
        const engine::GameObject* managers =
            engine::GameObject::Find(RacingSceneBuilder::RaceManagersObjectName);
        return managers != nullptr
                   ? managers->GetComponent<InGameSystem::GeneralRaceManager>()->ActiveRaceManager()
                   : nullptr;
    }

    // Expects a CarDatabaseHolder on the proxy's own object; there is no null check.
    static CarSystem::CarDatabase_SO* CarOf(const KarvoProxyControllerBase& proxy) {
        return proxy.GetComponent<CarSystem::CarDatabaseHolder>()->CarDatabaseSO();
    }

    InGameSystem::ActiveRaceVariablesHolder_SO* holder = nullptr;
    CarSystem::Race_SO* race = nullptr;
    int allSpawned = 0;
    // Declared after the counter, so it is destroyed first and the callback cannot run on a
    // fixture whose counter is gone.
    engine::ScopedSubscription spawnedReports;
};

} // namespace

TEST_F(RaceSpawnTest, ThePlayerAndEveryOpponentAreSpawnedAndSetUp) {
    struct Case {
        const char* race;
        const char* car;
        std::size_t opponents;
        bool automaticGear;
    };
    const Case cases[] = {
        {"Race_E_Street_Series_0", "Car_GTR_STREET", 3, true},
        {"Race_E_Drag_Series_0", "Car_GTR_DRAG", 1, false},
        // No opponents: the player's car alone completes the field.
        {"Race_E_Drift_Series_0", "Car_GTR_DRIFT", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.race);
        // Gives each case a fresh world. The framework has already called SetUp once and will call
        // TearDown once at the end, so this order keeps the two paired.
        TearDown();
        SetUp();
        LoadRace(c.race, c.car);
        ASSERT_EQ(race->AICarHolderList().size(), c.opponents);
        EXPECT_EQ(allSpawned, 1);
        InGameSystem::RaceManager_Base* manager = Manager();
        ASSERT_NE(manager, nullptr);
        EXPECT_TRUE(manager->allCarsSpawned);
        // The opponents and the player's car share one list, hence the extra one.
        ASSERT_EQ(manager->karvoProxyControllerList.size(), c.opponents + 1);

        const KarvoProxyControllerBase* player = manager->playerProxyKarvoProxyController.get();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(CarOf(*player), holder->SelectedCarDatabase());
        EXPECT_EQ(
            player->activeCarKarvoVariablesHolderSo,
            InGameSystem::ReferenceManager_RacingSystem::Instance()->PlayerActiveCarKarvoValuesHolder());
        // The track decides which of the player spawn points is used, while an opponent's spawn
        // point follows from its own index.
        const engine::Transform* playerSpawn =
            manager->trackConstants->PlayerSpawnFor(holder->TrackSo()->PlayerSpawnIndex());
        EXPECT_LT((player->carTransform()->position() - playerSpawn->position()).magnitude(), 1.0f);

        std::vector<int> seats;
        for (const auto& ref : manager->karvoProxyControllerList) {
            // The cast gives null for the player's proxy, which is skipped so that the checks
            // below see opponents alone.
            const auto* ai = dynamic_cast<const AIKarvoProxyController*>(ref.get());
            if (ai == nullptr) {
                continue;
            }
            // Collected in list order, so the comparison with 0, 1, 2 after the loop catches a
            // gap, a duplicate and a wrong order alike.
            seats.push_back(ai->AIIndex());
            EXPECT_EQ(ai->AICount(), static_cast<int>(c.opponents));
            // One index ties an opponent's data together: seat 1 must drive the car of entry 1,
            // write to live values holder 1 and stand at spawn point 1.
            EXPECT_EQ(CarOf(*ai),
                      race->AICarHolderList()[static_cast<std::size_t>(ai->AIIndex())].carDatabase);
            EXPECT_EQ(ai->activeCarKarvoVariablesHolderSo,
                      InGameSystem::ReferenceManager_RacingSystem::Instance()
                          ->AIActiveCarKarvoValuesHolderList()[static_cast<std::size_t>(ai->AIIndex())]);
            const engine::Transform* spawn = manager->trackConstants->AISpawnAt(ai->AIIndex());
            EXPECT_LT((ai->carTransform()->position() - spawn->position()).magnitude(), 1.0f);
        }
        std::vector<int> expectedSeats;
        for (std::size_t i = 0; i < c.opponents; ++i) {
            expectedSeats.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(seats, expectedSeats);
        EXPECT_EQ(holder->AutomaticGear().Value, c.automaticGear);
        EXPECT_EQ(holder->CarControlTypeVariable().ControlType(), Common::CarControlType::AUTO_GAS);
    }
}

TEST_F(RaceSpawnTest, TearDownGivesEveryCarBack) {
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    InGameSystem::RaceManager_Base* manager = Manager();
    ASSERT_NE(manager, nullptr);
    // A copy is needed because the manager empties its own list during teardown. The weak
    // references do not keep the cars alive and read null once they are destroyed. The count of 4
    // is three opponents and the player.
    std::vector<engine::WeakRef<KarvoProxyControllerBase>> cars = manager->karvoProxyControllerList;
    ASSERT_EQ(cars.size(), 4u);
    engine::GameObject::Find(RacingSceneBuilder::RaceManagersObjectName)
        ->GetComponent<InGameSystem::GeneralRaceManager>()
        ->CustomOnDisable();
    // Leaves the engine time to carry out destruction that is not immediate.
    Frames(2);
    for (const auto& car : cars) {
        EXPECT_EQ(car.get(), nullptr);
    }
    EXPECT_TRUE(manager->karvoProxyControllerList.empty());
}

TEST_F(RaceSpawnTest, TheCarsGoASecondAfterTheGameOverPictures) {
    LoadRace("Race_E_Drag_Series_0", "Car_GTR_DRAG");
    InGameSystem::RaceManager_Base* manager = Manager();
    ASSERT_NE(manager, nullptr);
    std::vector<engine::WeakRef<KarvoProxyControllerBase>> cars = manager->karvoProxyControllerList;
    ASSERT_EQ(cars.size(), 2u);
    // The delay counts from this event. All cars must still exist 45 frames later and be gone
    // after 55, so the removal falls in the ten frames between.
    InGameSystem::EventManager::RenderTexturesAreDoneOnGameOver();
    Frames(45);
    for (const auto& car : cars) {
        EXPECT_NE(car.get(), nullptr);
    }
    Frames(10);
    for (const auto& car : cars) {
        EXPECT_EQ(car.get(), nullptr);
    }
}

TEST_F(RaceSpawnTest, TheStreetMarkerFollowsTheFirstOpponentObjectiveUntilTheScreens) {
    // Both objectives name a different opponent, so the marker's target reveals which one was
    // used. Their place in the race's list decides, not the order of declaration.
    OpponentObjective unused;
    OpponentObjective first;
    first.opponentIndex = 1;
    first.playerAhead = true;
    unused.opponentIndex = 2;
    LoadRace("Race_E_Street_Series_0", "Car_GTR_STREET");
    // Set after loading, since LoadRace is what fetches the race, and before the start event,
    // which reads the objectives.
    race->objectives = {&first, &unused};
    auto* street = dynamic_cast<InGameSystem::StreetRaceManager*>(Manager());
    ASSERT_NE(street, nullptr);
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<RecordingMarker>();
    // The marker must be in place before RaceStarted, because the start is what initialises it.
    street->hUDNavigationSystem = marker;

    InGameSystem::Events::EventManager::RaceStarted();
    EXPECT_EQ(marker->inits, 1);
    EXPECT_EQ(marker->player, street->playerProxyKarvoProxyController->carTransform());
    // Entry 1 comes from the first objective; the second one would have pointed at entry 2.
    EXPECT_EQ(marker->target, race->AICarHolderList()[1].carDatabase->RuntimeTransform());
    Frames(3);
    // One call per frame, and none from the start event itself.
    EXPECT_EQ(marker->modes, std::vector<bool>(3, true));

    InGameSystem::Events::EventManager::StartGameOverUISequence();
    // One frame may pass before the marker falls silent, so 3 or 4 calls in total are accepted.
    // What matters is that three further frames add nothing.
    Frames(1);
    const std::size_t afterScreens = marker->modes.size();
    Frames(3);
    EXPECT_EQ(marker->modes.size(), afterScreens);
    EXPECT_LE(afterScreens, 4u);
    // The race is content that outlives this test, and its list holds the addresses of two locals,
    // so it is emptied before they go out of scope.
    race->objectives.clear();
}

namespace {

// Stand-ins for the parts a drift car carries, each writing down what the race asked of it.
class FakeCarParts : public engine::MonoBehaviour,
                     public InGameSystem::ICarComponentsHolder,
                     public InGameSystem::ICarComponent,
                     public Interface::IUpdateInit {
public:
    // This object is both the holder and the single component it lists. The cast is needed because
    // a const method has to hand out a mutable pointer.
    std::vector<InGameSystem::ICarComponent*> CarComponents() const override {
        return {const_cast<FakeCarParts*>(this)};
    }
    void SetActiveCarKarvoVariables(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* values) override {
        liveValues = values;
    }
    // Adds up time instead of counting calls, so the test can check that the frame's own delta is
    // passed in.
    void UpdateInit(float deltaTime) override { ticked += deltaTime; }

    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues = nullptr;
    float ticked = 0.0f;
};

class FakeResetCar : public engine::MonoBehaviour, public InGameSystem::IResetCar {
public:
    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* values) override { liveValues = values; }
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues = nullptr;
};

class FakeDriftScore : public engine::MonoBehaviour, public InGameSystem::IDriftScoreCalculator {
public:
    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* values) override { liveValues = values; }
    // Counts frames, where the drift assist below counts physics steps.
    void UpdateAfterRaceStarted() override { ++updates; }
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues = nullptr;
    int updates = 0;
};

class FakeDriftAssist : public engine::MonoBehaviour, public InGameSystem::IDriftAssist {
public:
    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* values) override { liveValues = values; }
    // The reset flag and timer that the test reads on this object are inherited; no code in this
    // class changes them, so any change comes from the race.
    void FixedUpdateAfterRaceStarted() override { ++steps; }
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues = nullptr;
    int steps = 0;
};

} // namespace

TEST_F(RaceSpawnTest, ADriftCarsPartsAreSetUpAndRunWhileRacing) {
    LoadRace("Race_E_Drift_Series_0", "Car_GTR_DRIFT");
    InGameSystem::RaceManager_Base* manager = Manager();
    ASSERT_NE(manager, nullptr);
    KarvoProxyControllerBase* player = manager->playerProxyKarvoProxyController.get();
    ASSERT_NE(player, nullptr);
    // The stand-ins take the place of the car's own parts, so what the race asks of each is seen.
    engine::GameObject& car = *player->gameObject();
    // The part arrives as an interface pointer, which is unrelated to Component by type. The
    // dynamic_cast crosses over to the component side of the same object.
    const auto remove = [](auto* part) {
        engine::Object::DestroyImmediate(dynamic_cast<engine::Component*>(part));
    };
    remove(car.GetComponent<InGameSystem::ICarComponentsHolder>());
    remove(car.GetComponent<InGameSystem::IResetCar>());
    remove(car.GetComponent<InGameSystem::IDriftScoreCalculator>());
    // A car may carry more than one assist. The loop ends because DestroyImmediate takes each one
    // off the car before the next lookup; with delayed destruction it would find the same one
    // forever.
    while (auto* ownAssist = car.GetComponent<InGameSystem::IDriftAssist>()) {
        remove(ownAssist);
    }
    auto* parts = player->gameObject()->AddComponent<FakeCarParts>();
    auto* reset = player->gameObject()->AddComponent<FakeResetCar>();
    auto* score = player->gameObject()->AddComponent<FakeDriftScore>();
    auto* assist = player->gameObject()->AddComponent<FakeDriftAssist>();
    KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues = player->activeCarKarvoVariablesHolderSo;
    // Taken after the swap, so the comparison covers just the setup that follows.
    const std::size_t errorsBefore = log.TextsAt(engine::LogLevel::Error).size();

    manager->SetReferencesOnCar(*player, liveValues);
    CarSystem::EventManager::AllCarsInRaceAreSpawned();
    EXPECT_EQ(log.TextsAt(engine::LogLevel::Error).size(), errorsBefore)
        << "every part the drift race asks for is there";
    EXPECT_EQ(parts->liveValues, liveValues);
    EXPECT_EQ(reset->liveValues, liveValues);
    EXPECT_EQ(score->liveValues, liveValues);
    EXPECT_EQ(assist->liveValues, liveValues);

    // Before the start the car components tick, while the score and the assist must not move.
    Frames(5);
    EXPECT_NEAR(parts->ticked, 5 * Step, 1e-5f) << "per-frame car components run before the start as well";
    EXPECT_EQ(score->updates, 0);
    EXPECT_EQ(assist->steps, 0);

    InGameSystem::Events::EventManager::RaceStarted();
    // Marks the car as just reset by hand. Ten frames are too few for the 1.2 s to run out, and 65
    // in all are enough. The assist keeps receiving its steps during that time; the flag alone
    // tells it to hold back.
    assist->isCarResettedRecently = true;
    Frames(10);
    EXPECT_EQ(score->updates, 10);
    EXPECT_EQ(assist->steps, 10);
    EXPECT_TRUE(assist->isCarResettedRecently);
    Frames(55);
    EXPECT_FALSE(assist->isCarResettedRecently) << "the assist is off for 1.2 s after a reset";
    // Once the pause is over the timer reads the full 1.2 and not zero, so the next reset begins
    // with the whole duration.
    EXPECT_FLOAT_EQ(assist->resetTimer, 1.2f);
}
