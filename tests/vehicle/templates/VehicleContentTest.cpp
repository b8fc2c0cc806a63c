/*
 * Loads the shipped vehicle content and checks that assets stored apart agree with one another,
 * since a mismatch would otherwise show only in a race. The first test goes from each race type to
 * its gear table and its player and AI cars, then to the drag shift data and the engine sound. The
 * others check the test track's geometry, the place a broken track description is blamed on, and
 * the links inside an instantiated AI car.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentError.h"
#include "engine/audio/EngineSoundModel.h"
#include "game/foundation/variables/GearAndRatiosHolder.h"
#include "game/vehicle/ai/KARVO_AICarController.h"
#include "game/vehicle/ai/KARVO_Navigator.h"
#include "game/vehicle/gears/GearAndRpmData_SO.h"
#include "game/vehicle/gears/GearAndShiftAtQualityData_SO.h"
#include "game/vehicle/input/InputCarController.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"
#include "game/vehicle/sound/CarSound_SO.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Zentavo;
using Common::RaceType;

namespace {

// Asset names are built from these values, so a race type left out here has its gear table and
// cars unchecked.
constexpr RaceType RaceTypes[] = {RaceType::DRIFT, RaceType::DRAG, RaceType::STREET};

} // namespace

TEST_F(VehicleRaceTest, ShippedVehicleContentLoadsCleanAndFitsTogether) {
    // A named local keeps these resource settings in force to the end of the test; an unnamed
    // temporary would be gone before the first load.
    engine::ScopedResources strict(engine::Resources::DefaultFolder(), true);
    for (const RaceType raceType : RaceTypes) {
        const std::string type(Common::EnumName(raceType));
        const auto* table =
            engine::Resources::Load<Common::GearAndRatiosHolder>("GearAndRatiosHolder_" + type);
        ASSERT_NE(table, nullptr) << type;
        // The table's own race type is compared with the one in its name, which catches a table
        // saved under the wrong name.
        EXPECT_EQ(table->GetRaceType(), raceType);
        for (const bool isPlayer : {true, false}) {
            const Vehicle::RaceCarTemplate_SO& car = Vehicle::RaceCarTemplates::Load(raceType, isPlayer);
            EXPECT_EQ(car.raceType, raceType) << car.name;
            EXPECT_EQ(car.isPlayer, isPlayer) << car.name;
            const auto row = table->GearAndRatiosDict().find(car.gearCount);
            // This must be fatal, because the next line reads through the iterator. Rows are keyed
            // by gear count, so a car with 6 gears needs row 6 with at least 6 entries.
            ASSERT_NE(row, table->GearAndRatiosDict().end()) << car.name << " has no gear row";
            EXPECT_GE(row->second.size(), static_cast<std::size_t>(car.gearCount));
            EXPECT_GT(car.testGroundStats.nitro, 0.0) << car.name;
            // Checks both directions at once: a player car must have a sound and an AI car must
            // have none.
            EXPECT_EQ(car.carSound != nullptr, isPlayer) << car.name;
        }
    }
    const auto* windows = engine::Resources::Load<KARVOTranslator::GearAndRpmData_SO>("GearAndRpmData_DRAG");
    const auto* qualities = engine::Resources::Load<KARVOTranslator::GearAndShiftAtQualityData_SO>(
        "GearAndShiftAtQualityData_DRAG");
    ASSERT_NE(windows, nullptr);
    ASSERT_NE(qualities, nullptr);
    // Gears count from 1 up to and including gearCount. A gear missing from the dictionary makes
    // at() throw, which also fails the test.
    for (int gear = 1; gear <= Vehicle::RaceCarTemplates::Load(RaceType::DRAG, true).gearCount; ++gear) {
        EXPECT_GT(windows->gearAndRpmDictionary.at(gear).rpm, 0.0f) << "gear " << gear;
        EXPECT_NO_THROW(qualities->At(gear)) << "gear " << gear;
    }

    const auto* sound = engine::Resources::Load<CarSystem::CarSound_SO>("CarSound_I4");
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->DriftingCurve(), nullptr);
    EXPECT_NE(sound->StreetAndDriftCurve(), nullptr);
    EXPECT_NE(sound->DragCurve(), nullptr);
    std::ifstream model(engine::Resources::DefaultFolder() + "/44100/" + sound->SoundName() + ".json");
    // The extra parentheses keep this from being parsed as a function declaration. A file that
    // cannot be opened gives empty text and no error here, so only the parse below can notice it.
    const std::string text((std::istreambuf_iterator<char>(model)), std::istreambuf_iterator<char>());
    EXPECT_NO_THROW(engine::EngineSoundModel::FromJson(text, "44100/" + sound->SoundName()));

    EXPECT_NO_THROW(InputCarController{});
}

TEST_F(VehicleRaceTest, TestTrackRouteIsDrivable) {
    const Vehicle::TestTrack loop = Vehicle::TestTrack::Load("TestTrack");
    ASSERT_GE(loop.waypoints.size(), 3u);
    ASSERT_GE(loop.spawnPoints.size(), 8u) << "room for the full field";
    for (std::size_t i = 0; i < loop.waypoints.size(); ++i) {
        // The modulo closes the loop: with 3 waypoints, i = 2 is paired with waypoint 0, so the
        // gap back to the start is measured too.
        const engine::Vector3 next = loop.waypoints[(i + 1) % loop.waypoints.size()];
        EXPECT_LT(engine::Vector3::Distance(loop.waypoints[i], next), 30.0f) << "waypoint " << i;
        // A point on the road has a distance of exactly 0, so no tolerance is needed.
        EXPECT_EQ(loop.DistanceFromRoad(loop.waypoints[i]), 0.0f) << "waypoint " << i;
    }
    for (const Vehicle::TrackPose& spawn : loop.spawnPoints) {
        EXPECT_EQ(loop.DistanceFromRoad(spawn.position), 0.0f);
    }
    EXPECT_FALSE(loop.brakeZones.empty());
    EXPECT_NO_THROW(Vehicle::TestTrack::Load("TestGround"));
}

TEST(TestTrackTest, ABrokenDescriptionNamesItsFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The smallest accepted description, with empty lists and a two-point centreline. It shows
    // that the cases below fail for their own fault and not for something they share with it.
    const char* good =
        R"({"name":"T","ground":{"center":[0,0,0],"size":[9,1,9]},"road":{"width":8,"centreline":[[0,0,0],[0,0,9]]},
        "waypoints":[],"checkpoints":[],"brakeZones":[],"spawnPoints":[]})";
    ASSERT_NO_THROW(Vehicle::TestTrack::FromJson(good, "tracks/T.json"));
    // Some cases have more than one fault, so the order of checks matters: with width 0 the
    // centreline is empty too, yet the width must be named. A list entry is named by its index, as
    // in /brakeZones/0, and text that is not JSON has no field to name.
    const std::vector<Case> cases = {
        {R"({"name":"T"})", "/ground"},
        {R"({"name":"T","ground":{"center":[0,0],"size":[9,1,9]}})", "/ground/center"},
        {R"({"name":"T","ground":{"center":[0,0,0],"size":[9,1,9]},"road":{"width":0,"centreline":[]}})",
         "/road/width"},
        {R"({"name":"T","ground":{"center":[0,0,0],"size":[9,1,9]},"road":{"width":8,"centreline":[[0,0,0],[0,0,9]]},
            "waypoints":[[1,0,1]],"checkpoints":[],"brakeZones":[],"spawnPoints":[]})",
         "/checkpoints"},
        {R"({"name":"T","ground":{"center":[0,0,0],"size":[9,1,9]},"road":{"width":8,"centreline":[[0,0,0],[0,0,9]]},
            "waypoints":[],"checkpoints":[],"brakeZones":[{"position":[0,0,0],"yaw":0,"size":[1,1,1]}],"spawnPoints":[]})",
         "/brakeZones/0/targetSpeed"},
        {"not json", ""},
    };
    for (const Case& c : cases) {
        try {
            Vehicle::TestTrack::FromJson(c.json, "tracks/T.json");
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::ContentError& error) {
            EXPECT_EQ(error.diagnostic().file, "tracks/T.json");
            EXPECT_EQ(error.diagnostic().field, c.field) << error.what();
        }
    }
}

TEST_F(VehicleRaceTest, CarTemplatesArePrefabsWhoseCopiesPointAtThemselves) {
    // The address used below can be instantiated only once the prefabs are registered.
    Vehicle::RaceCarTemplates::RegisterPrefabs();
    auto handle =
        engine::Addressables::InstantiateAsync(Vehicle::RaceCarTemplates::Address(RaceType::STREET, false),
                                               {5, 0.5f, 0}, engine::Quaternion::identity());
    // Instantiation finishes over later frames, so frames are run until the handle is done, for at
    // most 1 second.
    RunUntil(1.0f, [&] { return handle.IsDone(); });
    ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded) << handle.OperationException();
    engine::GameObject* car = handle.Result();
    ASSERT_NE(car, nullptr);
    auto* proxy = car->GetComponent<KARVOTranslator::AIKarvoProxyController>();
    ASSERT_NE(proxy, nullptr);
    // Each reference must lead to a component of this very copy. One still aimed at the prefab or
    // another car would steer the wrong object.
    EXPECT_EQ(proxy->karvoAICarController.get(), car->GetComponent<KARVO_AICarController>());
    EXPECT_EQ(proxy->carControllerV3.get(), car->GetComponent<KARVO_CarControllerV3>());
    EXPECT_EQ(proxy->karvoInputOverrideProxy.karvoInputOverrider.get(),
              car->GetComponent<KarvoInputOverrider>());
    EXPECT_TRUE(proxy->carControllerV3->externalController);
    EXPECT_EQ(car->tag, "AICar");
    EXPECT_EQ(car->GetComponentsInChildren<KARVO_Navigator>().size(), 1u) << "one route finder per car";
}
