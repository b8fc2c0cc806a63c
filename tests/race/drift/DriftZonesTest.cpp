/*
 * Checks drift zones from a single guide path up to a built track scene: sampling a curve, picking
 * the path and point that pull a car, keeping a few zones switched on around the player, and
 * reading zones from track JSON. The fixture builds zones by hand and gives them to a manager,
 * which then answers the zone events that the tests raise. Later tests let DriftZoneTrackData or
 * the scene builder create the objects instead. Zone states are compared as a string of 0s and 1s,
 * so a failure shows which zones were on.
 */
#include "race/RaceTestWorld.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/physics/BoxCollider.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/race/ReferenceManager_RacingSystem_Additive.h"
#include "game/race/TrackConstants.h"
#include "game/race/drift/DriftZone.h"
#include "game/race/drift/DriftZoneHolder.h"
#include "game/race/drift/DriftZoneManager.h"
#include "game/race/drift/DriftZonePath.h"
#include "game/race/drift/DriftZoneTrackData.h"
#include "game/race/drift/InstantiatePositionFirstDriftZones.h"
#include "game/race/track/TrackSceneBuilder.h"
#include "game/vehicle/proxy/PlayerKarvoProxyController.h"
#include "game/vehicle/testground/TestTrack.h"

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

using namespace Zentavo;
using engine::Vector3;
using InGameSystem::DriftZone;
using InGameSystem::DriftZoneManager;
using InGameSystem::DriftZonePath;
using InGameSystem::DriftZoneTrackData;

namespace {

// A zone with one stored path per list of points.
DriftZone* MakeZone(const std::string& name, engine::Transform* parent,
                    const std::vector<std::vector<Vector3>>& paths = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* collider = object->AddComponent<engine::BoxCollider>();
    collider->isTrigger = true;
    auto* zone = object->AddComponent<DriftZone>();
    zone->_collider = collider;
    for (const auto& points : paths) {
        auto* path = engine::GameObject::Create("Path", object->transform())->AddComponent<DriftZonePath>();
        // The points are stored ready-made, so a test works with exact world positions instead of
        // samples of a curve.
        path->worldPoints = points;
        zone->paths.emplace_back(path);
    }
    return zone;
}

// A straight path along z at the given x. Point i lies at z = 3i, so Line(30) has its last point,
// index 29, at z = 87; the lookups below use this to turn positions into expected indices.
std::vector<Vector3> Line(int count, float x = 0.0f) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) {
        points.emplace_back(x, 0.0f, static_cast<float>(i) * 3.0f);
    }
    return points;
}

class DriftZonesTest : public RaceTestWorld {
protected:
    // count zones under one parent, switched on or off as given, handed to a manager with the
    // window starting at firstZone.
    void Zones(int count, int firstZone = 0) {
        engine::GameObject* parent = engine::GameObject::Create("Zones");
        // Forgets the zones of an earlier call, so one test can set up several windows in turn and
        // index i refers to the newest set.
        zones.clear();
        std::vector<engine::WeakRef<DriftZone>> refs;
        for (int i = 0; i < count; ++i) {
            zones.push_back(MakeZone("Zone " + std::to_string(i), parent->transform()));
            refs.emplace_back(zones.back());
        }
        manager = engine::GameObject::Create("Managers")->AddComponent<DriftZoneManager>();
        // The manager has its zones and its starting index before it is enabled, so the first
        // window is in place when this helper returns.
        manager->SetZones(refs, firstZone);
        manager->OnEnableInit();
    }

    // One character per zone in creation order: "11001" means that zones 0, 1 and 4 are on.
    std::string Enabled() const {
        std::string flags;
        for (const DriftZone* zone : zones) {
            flags += zone->IsEnabled() ? '1' : '0';
        }
        return flags;
    }

    std::vector<DriftZone*> zones;
    DriftZoneManager* manager = nullptr;
};

} // namespace

TEST_F(DriftZonesTest, PathSamplesLieAboutThreeMetresApartAndEndAtTheFinish) {
    auto* path = engine::GameObject::Create("Path")->AddComponent<DriftZonePath>();
    path->transform()->SetPosition(Vector3(100.0f, 0.0f, 0.0f));
    // The order is start, finish, start control, finish control: the second entry is the one the
    // samples must end at, (40, 0, 40) moved by the path's own x of 100 to (140, 0, 40).
    path->bezier = {Vector3(0, 0, 0), Vector3(40, 0, 40), Vector3(0, 0, 30), Vector3(20, 0, 40)};
    const std::vector<Vector3> points = path->GetWorldPoints();
    ASSERT_GE(points.size(), 10u);
    EXPECT_EQ(points.front(), Vector3(100, 0, 0));
    EXPECT_LT((points.back() - Vector3(140, 0, 40)).magnitude(), 1e-3f);
    // Stops before the last gap. The finish closes the path wherever the even sampling happened to
    // stop, so that gap has its own lower limit below.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const float gap = (points[i] - points[i - 1]).magnitude();
        EXPECT_GT(gap, DriftZonePath::minVertexDistance);
        EXPECT_LT(gap, DriftZonePath::minVertexDistance + 1.5f);
    }
    EXPECT_GT((points.back() - points[points.size() - 2]).magnitude(), DriftZonePath::FinishPointMinDistance);
    // Here the arguments run start, control, control, finish. The estimate is the straight
    // distance, 4, plus half the length of the control polygon, (3 + 4 + 3) / 2 = 5.
    EXPECT_FLOAT_EQ(DriftZonePath::EstimateCurveLength(Vector3(0, 0, 0), Vector3(0, 0, 3), Vector3(4, 0, 3),
                                                       Vector3(4, 0, 0)),
                    4.0f + 5.0f);

    // A curve of no length is one point.
    path->bezier = {Vector3(1, 0, 1), Vector3(1, 0, 1), Vector3(1, 0, 1), Vector3(1, 0, 1)};
    EXPECT_EQ(path->GetWorldPoints().size(), 1u);
}

TEST_F(DriftZonesTest, ClosestPointBestPathAndPullPoint) {
    DriftZone* zone = MakeZone("Zone", nullptr, {Line(30, 0.0f), Line(30, 5.0f), {Vector3(9, 9, 9)}});
    auto* car = engine::GameObject::Create("Car");
    car->transform()->SetPosition(Vector3(4.0f, 0.0f, 31.0f));
    // The car at x = 4 is 1 from the path at x = 5 and 4 from the path at x = 0, so path 1 wins.
    EXPECT_EQ(zone->FindBestPath(*car->transform()), 1);
    // z = 31 lies between point 10 at z = 30 and point 11 at z = 33, and point 10 is nearer.
    EXPECT_EQ(zone->GetClosestPointIndex(1, car->transform()->position()), 10);
    // The pull point lies ten points past the closest one: 10 + 10 = 20, which is z = 60. From z =
    // 80 the closest is 27, and 37 would run past the end, so the last index, 29, is used.
    EXPECT_EQ(zone->GetTargetPullPoint(1, car->transform()->position()), Vector3(5, 0, 60));
    // Ties go to the earlier point and the earlier path.
    car->transform()->SetPosition(Vector3(2.5f, 0.0f, 1.5f));
    EXPECT_EQ(zone->FindBestPath(*car->transform()), 0);
    EXPECT_EQ(zone->GetClosestPointIndex(0, car->transform()->position()), 0);
    // Near the end the pull point is the last point; a one-point path always answers index 0.
    EXPECT_EQ(zone->GetTargetPullPoint(0, Vector3(0, 0, 80)), Vector3(0, 0, 87));
    EXPECT_EQ(zone->GetClosestPointIndex(2, Vector3(100, 0, 100)), 0);
    EXPECT_EQ(zone->GetTargetPullPoint(2, Vector3(100, 0, 100)), Vector3(9, 9, 9));
    // Without a usable path the zone pulls toward its own middle.
    zone->transform()->SetPosition(Vector3(7, 0, 7));
    // Index 5 is out of range for a zone with three paths; the answer is the zone's position
    // rather than an error.
    EXPECT_EQ(zone->GetTargetPullPoint(5, Vector3(0, 0, 0)), Vector3(7, 0, 7));
}

// At the start the first zone and the one after it are on. When the player leaves zone i, the
// window becomes i, i + 1 and i + 2, counted round the end of the list: leaving zone 5 of 6 gives
// 5, 0 and 1, or "110001".
TEST_F(DriftZonesTest, WindowFollowsThePlayersZoneLeaves) {
    struct Case {
        int zoneCount;
        int firstZone;
        std::string atStart;
        int left;
        std::string afterLeave;
    };
    const std::vector<Case> cases = {
        {5, 0, "11000", 4, "11001"},
        {5, 3, "00011", 1, "01110"},
        {6, 5, "100001", 5, "110001"},
        // Three zones or fewer stay as placed.
        {3, 1, "111", 0, "111"},
    };
    auto* player = engine::GameObject::Create("Player Car");
    // The object is switched off before the controller is added; the test needs the component to
    // be present on the car, not a running vehicle.
    player->SetActive(false);
    player->AddComponent<KARVOTranslator::PlayerKarvoProxyController>();
    for (const Case& c : cases) {
        Zones(c.zoneCount, c.firstZone);
        EXPECT_EQ(Enabled(), c.atStart) << c.zoneCount << " zones from " << c.firstZone;
        // Entering a zone leaves the window as it was. The move happens on the leave event raised
        // next.
        InGameSystem::EventManager::DriftZoneEntered(true, player->transform(), zones[c.left]);
        EXPECT_EQ(Enabled(), c.atStart);
        InGameSystem::EventManager::DriftZoneEntered(false, player->transform(), zones[c.left]);
        EXPECT_EQ(Enabled(), c.afterLeave) << c.zoneCount << " zones, leaving " << c.left;
        // Each case enables a new manager through Zones, so the old one is disabled first and does
        // not go on reacting to the next case's events.
        manager->OnDisableInit();
    }
}

// This transform has no PlayerKarvoProxyController, unlike the car in the window test. Had the
// event counted, leaving zone 3 would have given "10011".
TEST_F(DriftZonesTest, OpponentsLeavingZonesDoNotMoveThePlayersWindow) {
    Zones(5);
    auto* opponent = engine::GameObject::Create("Opponent");
    InGameSystem::EventManager::DriftZoneEntered(false, opponent->transform(), zones[3]);
    EXPECT_EQ(Enabled(), "11000");
}

TEST_F(DriftZonesTest, SpawnWithoutAFirstZoneStartsAtZoneZero) {
    auto* spawn =
        engine::GameObject::Create("Spawn")->AddComponent<InGameSystem::InstantiatePositionFirstDriftZones>();
    EXPECT_EQ(spawn->DriftZoneIndex(), 0);
    Zones(5, spawn->DriftZoneIndex());
    EXPECT_EQ(Enabled(), "11000");
    // With a zone assigned, the index comes from that zone's place in the set: the third one made
    // is number 2.
    spawn->nextDriftZone = zones[2];
    EXPECT_EQ(spawn->DriftZoneIndex(), 2);
}

// The second zone leaves out the name, yaw and brake speed limit to show the defaults: a name
// built from its index and a limit of 150. In firstZoneOfSpawn, entry n belongs to spawn n, and -1
// means that the spawn gets no mark.
TEST_F(DriftZonesTest, TrackFileBuildsZonesPathsAndSpawnMarks) {
    const std::string json = R"({
      "driftZones": {
        "zones": [
          {"name": "Hairpin", "position": [10, 0, 20], "yaw": 90, "size": [20, 4, 40],
           "engineBrakeSpeedLimit": 120, "useHandBrakeInZone": true,
           "paths": [{"start": [0, 0, -15], "startControl": [0, 0, 0], "finishControl": [5, 0, 10],
                      "finish": [10, 0, 15]}]},
          {"position": [50, 0, 20], "size": [20, 4, 40],
           "paths": [{"start": [0, 0, 0], "startControl": [0, 0, 5], "finishControl": [0, 0, 10],
                      "finish": [0, 0, 15]}]}
        ],
        "firstZoneOfSpawn": [1, -1]
      }
    })";
    const DriftZoneTrackData data = DriftZoneTrackData::FromJson(json, "Course.json");
    engine::GameObject* holder = data.Build(nullptr);
    ASSERT_NE(holder, nullptr);
    // This local hides the fixture's own zones vector, which stays empty in this test.
    const auto* zones = holder->GetComponent<InGameSystem::DriftZoneHolder>();
    ASSERT_EQ(zones->driftZones.size(), 2u);
    const DriftZone* hairpin = zones->driftZones[0].get();
    EXPECT_EQ(hairpin->gameObject()->name, "Hairpin");
    EXPECT_EQ(hairpin->gameObject()->tag, DriftZone::Tag);
    EXPECT_TRUE(hairpin->IsEnabled());
    EXPECT_FLOAT_EQ(hairpin->EngineBrakeSpeedLimit(), 120.0f);
    EXPECT_TRUE(hairpin->UseHandBrakeInZone());
    EXPECT_EQ(zones->driftZones[1]->gameObject()->name, "Drift Zone 1");
    EXPECT_FLOAT_EQ(zones->driftZones[1]->EngineBrakeSpeedLimit(), 150.0f);
    // The path's points are in world space: the zone's start (0, 0, -15) turned by 90 degrees.
    const auto& points = hairpin->paths[0]->WorldPoints();
    ASSERT_GE(points.size(), 2u);
    EXPECT_LT((points.front() - Vector3(-5, 0, 20)).magnitude(), 1e-3f);

    auto* first = engine::GameObject::Create("Spawn 0");
    auto* second = engine::GameObject::Create("Spawn 1");
    // Spawn 0 reads entry 1 and so points at the second zone; spawn 1 reads -1 and must come out
    // without the component.
    data.MarkSpawn(*first->transform(), 0, holder);
    data.MarkSpawn(*second->transform(), 1, holder);
    ASSERT_NE(first->GetComponent<InGameSystem::InstantiatePositionFirstDriftZones>(), nullptr);
    EXPECT_EQ(first->GetComponent<InGameSystem::InstantiatePositionFirstDriftZones>()->DriftZoneIndex(), 1);
    EXPECT_EQ(second->GetComponent<InGameSystem::InstantiatePositionFirstDriftZones>(), nullptr);

    // A track without a driftZones block is valid and simply has no zones, and building from no
    // zones gives no holder object. Callers have to expect that null.
    EXPECT_TRUE(DriftZoneTrackData::FromJson("{}", "Plain.json").zones.empty());
    EXPECT_EQ(DriftZoneTrackData{}.Build(nullptr), nullptr);
}

// Each case breaks one rule: the block must be an object, a position is required, every size must
// be above zero, paths may not be empty, a point needs three numbers, and a spawn's zone index
// must exist. The message has to carry both the JSON path of the field and the file name.
TEST_F(DriftZonesTest, BadZoneBlocksNameTheFieldAndBuildNothing) {
    struct Case {
        const char* json;
        const char* field;
    };
    const std::vector<Case> cases = {
        {R"({"driftZones": []})", "/driftZones"},
        {R"({"driftZones": {"zones": [{"size": [1, 1, 1], "paths": []}]}})", "/driftZones/zones/0/position"},
        {R"({"driftZones": {"zones": [{"position": [0, 0, 0], "size": [1, 0, 1], "paths": []}]}})",
         "/driftZones/zones/0/size"},
        {R"({"driftZones": {"zones": [{"position": [0, 0, 0], "size": [1, 1, 1], "paths": []}]}})",
         "/driftZones/zones/0/paths"},
        {R"({"driftZones": {"zones": [{"position": [0, 0, 0], "size": [1, 1, 1],
            "paths": [{"start": [0, 0, 0], "startControl": [0, 0], "finishControl": [0, 0, 0],
                       "finish": [0, 0, 0]}]}]}})",
         "/driftZones/zones/0/paths/0/startControl"},
        {R"({"driftZones": {"zones": [], "firstZoneOfSpawn": [0]}})", "/driftZones/firstZoneOfSpawn/0"},
    };
    for (const Case& c : cases) {
        try {
            DriftZoneTrackData::FromJson(c.json, "Bad.json");
            // Reached when the bad text was accepted. It records a failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Bad.json"), std::string::npos);
        }
    }
}

TEST_F(DriftZonesTest, TrackZonesGuideAlongTheRoadAndTheDriftCourseHasAWindow) {
    struct Case {
        const char* track;
        std::size_t minZones;
    };
    const std::vector<Case> cases = {
        {"DriftTrack_D", DriftZoneManager::MinZonesForWindow}, {"RaceTrack_C", 1}, {"RaceTrack_D", 1}};
    for (const Case& c : cases) {
        const std::string path = engine::Application::contentPath() + "/tracks/" + c.track + ".json";
        std::ifstream file(path);
        ASSERT_TRUE(file) << path;
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const DriftZoneTrackData data = DriftZoneTrackData::FromJson(text, path);
        // Also guards the loop below: data without zones builds no holder, and the loop reads the
        // holder without a null check.
        ASSERT_GE(data.zones.size(), c.minZones) << c.track;
        // The same text is read a second time as a road, so the guide paths are measured against
        // the road of their own file.
        const Vehicle::TestTrack road = Vehicle::TestTrack::FromJson(text, path);
        engine::GameObject* holder = data.Build(nullptr);
        for (const auto& zone : holder->GetComponent<InGameSystem::DriftZoneHolder>()->driftZones) {
            ASSERT_FALSE(zone->paths.empty());
            const auto& points = zone->paths[0]->WorldPoints();
            ASSERT_GE(points.size(), 5u) << c.track << " " << zone->gameObject()->name;
            for (const Vector3& point : points) {
                EXPECT_LT(road.DistanceFromRoad(point), 2.0f) << c.track << " " << zone->gameObject()->name;
            }
        }
        // One entry per spawn point, since MarkSpawn looks the zone up by spawn index.
        EXPECT_EQ(data.firstZoneOfSpawn.size(), road.spawnPoints.size()) << c.track;
    }
}

TEST_F(DriftZonesTest, DriftCourseSceneHandsItsZonesAndFirstZoneToTheRace) {
    InGameSystem::TrackSceneBuilder::Build("DriftTrack_D");
    const auto additives =
        engine::Object::FindObjectsOfType<InGameSystem::ReferenceManager_RacingSystem_Additive>(true);
    ASSERT_EQ(additives.size(), 1u);
    const engine::GameObject* holderObject = additives.front()->driftZoneHolder.get();
    ASSERT_NE(holderObject, nullptr);
    const auto* holder = holderObject->GetComponent<InGameSystem::DriftZoneHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_GE(holder->driftZones.size(), DriftZoneManager::MinZonesForWindow);
    const InGameSystem::TrackConstants* constants = additives.front()->trackConstants.get();
    ASSERT_NE(constants, nullptr);
    const engine::Transform* spawn = constants->PlayerSpawnFor(0);
    ASSERT_NE(spawn, nullptr);
    // The mark exists when the course file names a first zone for spawn 0, because MarkSpawn adds
    // nothing for a -1 entry.
    EXPECT_NE(spawn->gameObject()->GetComponent<InGameSystem::InstantiatePositionFirstDriftZones>(), nullptr);
}
