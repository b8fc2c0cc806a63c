/*
 * Checks how a catalogue car's upgrade stages become the values of the kit car in a race. The
 * set-up raises the stages for its calculation, writes the results to the kit through the proxy
 * and puts the stages back, even when it fails with an exception. The tests therefore look at both
 * sides: the kit's values and the catalogue car, which must end as it began. The fixture spawns
 * the player's car first, since the set-up needs a live proxy.
 */
#include "vehicle/VehicleRaceFixture.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/vehicle/proxy/CarStatsSetUp.h"

#include <stdexcept>
#include <vector>

using namespace Zentavo;
using Common::CarStatType;
using Common::CarUpgradeType;
using Common::RaceType;

namespace {

// The player's car of a street race on the flat ground, set up from a catalogue car.
class CarStatsSetUpTest : public VehicleRaceTest {
protected:
    void SetUp() override {
        VehicleRaceTest::SetUp();
        driver = &Race("TestGround", RaceType::STREET);
        proxy = driver->SpawnPlayer(Vehicle::RaceCarTemplates::Load(RaceType::STREET, true),
                                    track.spawnPoints[0]);
        car = engine::Resources::Load<CarSystem::CarDatabase_SO>("Car_GTR_STREET");
        ASSERT_NE(car, nullptr);
        car->Init();
    }

    // Returns a reference into the loaded car, so a stage set through it changes what the set-up
    // reads later.
    CarSystem::UpgradeVariable& Stage(CarUpgradeType type) const {
        return car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
    }

    Vehicle::TestRaceDriver* driver = nullptr;
    KARVOTranslator::PlayerKarvoProxyController* proxy = nullptr;
    CarSystem::CarDatabase_SO* car = nullptr;
};

} // namespace

// The expected stats are found by hand: raise both stages by 2, read the final values, then lower
// them again. Without the lowering the set-up would add its own 2 on top and the comparison would
// be with the wrong stage.
TEST_F(CarStatsSetUpTest, TheCarRacesWithRaisedStagesThatAreThenPutBack) {
    const float tires = Stage(CarUpgradeType::TIRES).StageLevel();
    const float gearbox = Stage(CarUpgradeType::GEARBOX).StageLevel();
    Stage(CarUpgradeType::TIRES).SetStageLevel(tires + 2.0f);
    Stage(CarUpgradeType::GEARBOX).SetStageLevel(gearbox + 2.0f);
    const float raisedHandling =
        car->GetCarUpgradeVariablesHolder().GetFinalStatValueByType(CarStatType::Handling);
    const float raisedTopSpeed =
        car->GetCarUpgradeVariablesHolder().GetFinalStatValueByType(CarStatType::TopSpeed);
    Stage(CarUpgradeType::TIRES).SetStageLevel(tires);
    Stage(CarUpgradeType::GEARBOX).SetStageLevel(gearbox);

    KARVOTranslator::CarStatsSetUp::SetCarStatsFromDatabase(*proxy, *car, 2.0f, 0.0f, 0.0f);

    EXPECT_EQ(Stage(CarUpgradeType::TIRES).StageLevel(), tires);
    EXPECT_EQ(Stage(CarUpgradeType::GEARBOX).StageLevel(), gearbox);
    EXPECT_EQ(driver->Kit(*proxy)->highspeedsteerAngleAtspeed_original, raisedHandling);
    EXPECT_EQ(driver->Kit(*proxy)->maxspeed, raisedTopSpeed);
    EXPECT_NE(raisedTopSpeed,
              car->GetCarUpgradeVariablesHolder().GetFinalStatValueByType(CarStatType::TopSpeed))
        << "the raised gearbox must show in the top speed for this check to mean anything";
}

TEST_F(CarStatsSetUpTest, StagesArePutBackWhenTheSetUpFails) {
    const float tires = Stage(CarUpgradeType::TIRES).StageLevel();
    const float gearbox = Stage(CarUpgradeType::GEARBOX).StageLevel();
    // There are no ratios for 11 gears, so the set-up throws midway. The raise of 3 asked for
    // below must still be undone.
    driver->Kit(*proxy)->gears.resize(11);
    EXPECT_THROW(KARVOTranslator::CarStatsSetUp::SetCarStatsFromDatabase(*proxy, *car, 3.0f, 0.0f, 5.0f),
                 std::out_of_range);
    EXPECT_EQ(Stage(CarUpgradeType::TIRES).StageLevel(), tires);
    EXPECT_EQ(Stage(CarUpgradeType::GEARBOX).StageLevel(), gearbox);
}

TEST_F(CarStatsSetUpTest, LevelDifferenceSetsTheDriftHelpers) {
    struct Case {
        float levelDifference;
        float extraForce;
        bool limiter;
    };
    // Up to 0.4 there is no extra force and the limiter stays on. At 0.95 the force is partial,
    // and 1.5 and 4 both give 0.1, so it is capped. All cases share one proxy, so each call has to
    // overwrite both results of the call before.
    for (const Case& c : std::vector<Case>{{0.0f, 0.0f, true},
                                           {0.4f, 0.0f, true},
                                           {0.95f, 0.0625f, false},
                                           {1.5f, 0.1f, false},
                                           {4.0f, 0.1f, false}}) {
        KARVOTranslator::CarStatsSetUp::SetCarStatsFromDatabase(*proxy, *car, 0.0f, c.levelDifference, 0.0f);
        EXPECT_NEAR(proxy->ExtraApplyForceOnDriftRatio, c.extraForce, 1e-6f) << c.levelDifference;
        EXPECT_EQ(proxy->IsAfterDriftZoneAccelerationLimiterActive, c.limiter) << c.levelDifference;
    }
}
