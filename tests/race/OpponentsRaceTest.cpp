#include "race/RaceTestWorld.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/race/AISetterManager.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/GeneralRaceManager.h"
#include "game/race/RaceManager_Base.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/race/track/RaceTrackDescription.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"
#include "game/vehicle/ai/KARVO_Waypoint.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/vehicle/testground/TestTrack.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Zentavo;
using InGameSystem::RacingSceneBuilder;

namespace {

struct Opponent {
    KARVO_AICarController* driver = nullptr;
    int firstWaypoint = 0;
};

// A street race of the content as the game starts it: the scene's own pre-race film with its
// burnout on the grid, then the start it signals. Nobody drives the player's car, so at the start it
// is parked off the road, out of the opponents' way.
class OpponentsRaceTest : public RaceTestWorld {
protected:
    void SetUp() override {
        RaceTestWorld::SetUp();
        RacingSceneBuilder::Register();
    }

    // Loads the race and runs it up to its start; the opponents, empty when it never starts. From a
    // category list the opponents are chosen first, as the race button does.
    std::vector<Opponent> StartRace(const char* raceName, const char* categoryList = nullptr) {
        CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
        CarSystem::CarDatabase_SO* starter =
            cars != nullptr ? cars->GetCarSOByID(cars->StarterCarId()) : nullptr;
        race = Load<CarSystem::Race_SO>(raceName);
        InGameSystem::ActiveRaceVariablesHolder_SO* holder = RacingSceneBuilder::ActiveRaceHolder();
        if (starter == nullptr || race == nullptr || holder == nullptr) {
            return {};
        }
        if (categoryList != nullptr) {
            InGameSystem::AISetterManager setter(Load<CarSystem::RaceCategoryListHolder_SO>(categoryList),
                                                 nullptr);
            setter.SetSelectedCar(starter);
            setter.SetAIs(*race);
        }
        holder->SetRaceSo(race);
        holder->SetTrackSo(race->Track());
        holder->SetSelectedCarDatabase(starter);
        engine::SceneManager::LoadScene(std::string(RacingSceneBuilder::SceneName));

        InGameSystem::RaceManager_Base* manager = nullptr;
        for (int frame = 0; frame < 30 * 50; ++frame) {
            Frames(1);
            if (manager == nullptr) {
                const engine::GameObject* managers =
                    engine::GameObject::Find(RacingSceneBuilder::RaceManagersObjectName);
                const auto* general = managers != nullptr
                                          ? managers->GetComponent<InGameSystem::GeneralRaceManager>()
                                          : nullptr;
                manager = general != nullptr ? general->ActiveRaceManager() : nullptr;
            }
            if (manager != nullptr && manager->isRaceStarted()) {
                break;
            }
        }
        if (manager == nullptr || !manager->isRaceStarted()) {
            ADD_FAILURE() << raceName << " never started";
            return {};
        }
        if (const KARVOTranslator::KarvoProxyControllerBase* player =
                manager->playerProxyKarvoProxyController.get()) {
            if (engine::Rigidbody* body = player->carControllerV3->rigid.get()) {
                body->SetPosition(body->position() + engine::Vector3{-40.0f, 0.0f, 0.0f});
            }
        }
        std::vector<Opponent> opponents;
        for (const auto& ref : manager->karvoProxyControllerList) {
            const KARVOTranslator::KarvoProxyControllerBase* proxy = ref.get();
            if (auto* driver = proxy != nullptr ? proxy->GetComponent<KARVO_AICarController>() : nullptr) {
                opponents.push_back({driver, driver->currentWaypoint});
            }
        }
        return opponents;
    }

    // Metres of the route from the waypoint the car started at, over the waypoints it passed.
    static float RouteCovered(const Opponent& opponent) {
        const KARVO_AIWaypointsContainer* route = opponent.driver->waypointsContainer.get();
        if (route == nullptr || route->Count() == 0) {
            return 0.0f;
        }
        float metres = 0.0f;
        int from = opponent.firstWaypoint;
        for (int passed = 0; passed < opponent.driver->TotalWaypointPassed; ++passed) {
            const int to = (from + 1) % route->Count();
            metres += (route->At(to)->transform()->position() - route->At(from)->transform()->position())
                          .magnitude();
            from = to;
        }
        return metres;
    }

    CarSystem::Race_SO* race = nullptr;
};

} // namespace

struct OpponentsCase {
    const char* race;
    float shareOfTrack;
};

class OpponentsDriveTest : public OpponentsRaceTest, public ::testing::WithParamInterface<OpponentsCase> {};

// Out of the burnout on the grid every opponent drives off and keeps going: in the first 30 s of
// the race each covers at least a fifth of the track (a street car averages well over 70 km/h).
TEST_P(OpponentsDriveTest, EveryOpponentDrivesOffTheGridAndKeepsGoing) {
    const std::vector<Opponent> opponents = StartRace(GetParam().race);
    ASSERT_FALSE(opponents.empty());
    Frames(30 * 50);
    const float trackLength = race->Track()->TrackLength();
    for (const Opponent& opponent : opponents) {
        const KARVO_CarControllerV3* kit = opponent.driver->carController.get();
        EXPECT_GT(RouteCovered(opponent), GetParam().shareOfTrack * trackLength)
            << "opponent " << opponent.driver->aiIndex << " stopped at waypoint "
            << opponent.driver->currentWaypoint << ", " << kit->speed << " km/h in gear " << kit->currentGear
            << " at " << kit->engineRPM << " rpm";
    }
}

INSTANTIATE_TEST_SUITE_P(Races, OpponentsDriveTest,
                         ::testing::Values(OpponentsCase{"Race_E_Street_Series_0", 0.2f},
                                           OpponentsCase{"Race_E_Street_Series_1", 0.2f}),
                         [](const auto& info) { return std::string(info.param.race); });

// Opponents drive the same race every time it is run from the same seed.
TEST_F(OpponentsRaceTest, TheSameStartGivesTheSameRace) {
    const auto run = [this] {
        const std::vector<Opponent> opponents = StartRace("Race_E_Street_Series_0");
        Frames(20 * 50);
        std::vector<float> where;
        for (const Opponent& opponent : opponents) {
            const engine::Vector3 position = opponent.driver->transform()->position();
            where.insert(where.end(), {position.x, position.y, position.z});
        }
        return where;
    };
    const std::vector<float> first = run();
    ASSERT_FALSE(first.empty());
    TearDown();
    SetUp();
    EXPECT_EQ(run(), first);
}

// Choosing the opponents reseeds the shared generator from the clock, which the race then draws
// from; a game launched with a seed races the same at any time of day, one without does not.
TEST_F(OpponentsRaceTest, TheSameLaunchSeedGivesTheSameRaceAtAnyTime) {
    engine::ManualClock clock;
    engine::ClockOverride fixedClock{clock};
    const auto run = [&](std::optional<int> launchSeed, double hour) {
        TearDown();
        SetUp();
        engine::Random::SetLaunchSeed(launchSeed);
        clock.SetNowUtc(engine::DateTime::FromUtc(2026, 5, 4) + engine::TimeSpan::FromHours(hour));
        const std::vector<Opponent> opponents =
            StartRace("Race_E_Street_Series_0", "RaceList_E_Street_Series");
        Frames(20 * 50);
        std::vector<float> where;
        for (const Opponent& opponent : opponents) {
            const engine::Vector3 position = opponent.driver->transform()->position();
            where.insert(where.end(), {position.x, position.y, position.z});
        }
        return where;
    };
    const std::vector<float> seeded = run(11, 9.0);
    ASSERT_FALSE(seeded.empty());
    EXPECT_EQ(run(11, 21.7), seeded);
    EXPECT_NE(run(std::nullopt, 9.0), run(std::nullopt, 21.7));
}

// An opponent sets off for the first waypoint of the route, so on every track of a race that
// waypoint lies ahead of each grid spot, or near enough to count as passed at once; one behind the
// grid turns the whole field round on the start.
TEST_F(OpponentsRaceTest, EveryRouteStartsAheadOfTheGrid) {
    constexpr float PassRadius = 30.0f;
    for (const char* trackName :
         {"Track_StreetRoute", "Track_StreetCircuit", "Track_DragStrip", "Track_DriftCourse"}) {
        const auto* track = Load<CarSystem::Track_SO>(trackName);
        ASSERT_NE(track, nullptr);
        const std::string scene = track->SceneNameForLoading();
        SCOPED_TRACE(scene);
        const Vehicle::TestTrack ground = InGameSystem::RaceTrackDescription::Load(scene).ground;
        ASSERT_FALSE(ground.waypoints.empty());
        const engine::Vector3 first = ground.waypoints.front();
        for (const Vehicle::TrackPose& spot : ground.spawnPoints) {
            const float yaw = spot.yaw * engine::Mathf::Deg2Rad;
            const engine::Vector3 toFirst = first - spot.position;
            const float ahead = toFirst.x * std::sin(yaw) + toFirst.z * std::cos(yaw);
            EXPECT_TRUE(ahead > 0.0f || toFirst.magnitude() < PassRadius)
                << "the first waypoint lies " << -ahead << " m behind the grid spot at " << spot.position.x
                << ", " << spot.position.z;
        }
    }
}
