/*
 * Checks how opponents are set up for a race and how strongly each is handicapped against the
 * player's car. The set-up seeds itself from the category, race and class, creates what the list's
 * property flags ask for, and leaves the random generator following the clock. Tests therefore set
 * the flags and the selected car before calling SetAIs, then read the result from the race's car
 * holders.
 */
#include "race/RaceTestWorld.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnRaceIndex.h"
#include "game/catalogue/races/Driver_SO.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/common/EnumTable.h"
#include "game/race/AISetterManager.h"
#include "game/race/RaceManager_Base.h"
#include "game/race/RaceSceneInterfaces.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace Zentavo;
using CarSystem::AIDynamicCreatedProperties;
using Common::CarUpgradeType;
using InGameSystem::AISetterManager;

namespace {

// Stands in for a real objective: its one live part is the index of the opponent to beat, offered
// to the set-up through IOpponentObjective.
class OpponentObjective : public CarSystem::ObjectiveBase, public InGameSystem::IOpponentObjective {
public:
    int opponentIndex = 0;

    int OpponentIndex() const override { return opponentIndex; }
    bool AchievedControl() override { return false; }
    std::string LocalizeBaseKey() const override { return {}; }
    std::string LocalizedUITextForObjective() const override { return {}; }
    std::string LocalizedStatusUITextForObjective() const override { return {}; }
    std::string LocalizeVerbAndTarget() const override { return {}; }
};

void SetAllStages(CarSystem::CarDatabase_SO& car, float stage) {
    for (const CarUpgradeType type : Common::EnumValues<CarUpgradeType>()) {
        car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).SetStageLevel(stage);
    }
}

float EngineStage(const CarSystem::CarDatabase_SO& car) {
    return car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(CarUpgradeType::ENGINE).StageLevel();
}

class AISetterManagerTest : public RaceTestWorld {
protected:
    void SetUp() override {
        // The base is set up first and the clock overridden last; TearDown undoes the two in the
        // opposite order.
        RaceTestWorld::SetUp();
        ASSERT_NE(CarSystem::AllCarsDatabase_SO::Instance(), nullptr);
        list = Load<CarSystem::RaceCategoryListHolder_SO>("RaceList_E_Street_Series");
        race = Load<CarSystem::Race_SO>("Race_E_Street_Series_0");
        playerCar = Load<CarSystem::CarDatabase_SO>("Car_VAZ_2105_STREET");
        clockOverride.emplace(clock);
    }
    void TearDown() override {
        clockOverride.reset();
        RaceTestWorld::TearDown();
    }

    // Car, driver name and portrait of every opponent.
    std::vector<std::tuple<std::string, std::string, std::string>> Opponents() const {
        // Copies strings rather than pointers, since a second set-up clones the cars anew and
        // equal opponents would then differ by address. A missing car or driver becomes empty
        // strings.
        std::vector<std::tuple<std::string, std::string, std::string>> opponents;
        for (const CarSystem::AICarHolder& holder : race->AICarHolderList()) {
            opponents.emplace_back(holder.carDatabase != nullptr ? holder.carDatabase->ID().value_or("")
                                                                 : std::string(),
                                   holder.driver != nullptr ? holder.driver->DriverName() : "",
                                   holder.driver != nullptr ? holder.driver->DriverIcon() : "");
        }
        return opponents;
    }

    CarSystem::RaceCategoryListHolder_SO* list = nullptr;
    CarSystem::Race_SO* race = nullptr;
    CarSystem::CarDatabase_SO* playerCar = nullptr;
    engine::ManualClock clock;
    std::optional<engine::ClockOverride> clockOverride;
};

} // namespace

TEST_F(AISetterManagerTest, TheSameRaceAlwaysGetsTheSameOpponents) {
    list->aIDynamicCreatedProperties =
        AIDynamicCreatedProperties::CarDatabase_SO | AIDynamicCreatedProperties::Driver;
    AISetterManager setter(list, nullptr);
    setter.SetSelectedCar(playerCar);

    setter.SetAIs(*race);
    const auto first = Opponents();
    // Disturbs the global generator between the two runs; only a set-up that seeds itself can give
    // the same opponents again.
    engine::Random::InitState(12345);
    setter.SetAIs(*race);
    EXPECT_EQ(Opponents(), first);

    for (const CarSystem::AICarHolder& holder : race->AICarHolderList()) {
        ASSERT_NE(holder.carDatabase, nullptr);
        EXPECT_EQ(holder.carDatabase->CarClass(), playerCar->CarClass());
        EXPECT_EQ(holder.carDatabase->RaceType(), playerCar->RaceType());
        // Looking the ID up gives the catalogue's own car, so a holder pointing at that object
        // would share it with everyone else using the catalogue.
        EXPECT_EQ(CarSystem::AllCarsDatabase_SO::Instance()->GetCarSOByID(
                      holder.carDatabase->ID().value_or("")) == holder.carDatabase,
                  false)
            << "an opponent races a clone, never the catalogue's car";
        ASSERT_NE(holder.driver, nullptr);
        EXPECT_FALSE(holder.driver->DriverName().empty());
    }
}

TEST_F(AISetterManagerTest, AfterTheSetUpTheGeneratorFollowsTheClock) {
    list->aIDynamicCreatedProperties = AIDynamicCreatedProperties::CarDatabase_SO;
    AISetterManager setter(list, nullptr);
    setter.SetSelectedCar(playerCar);
    const auto drawAfterSetUp = [&] {
        setter.SetAIs(*race);
        return engine::Random::value();
    };
    const float atFirstTime = drawAfterSetUp();
    clock.Advance(engine::TimeSpan::FromTicks(977));
    const float later = drawAfterSetUp();
    EXPECT_NE(later, atFirstTime);
    // Going back by the same 977 ticks brings the first value back. Had the generator been left on
    // the race's fixed seed, the later value would not have differed at all.
    clock.Advance(engine::TimeSpan::FromTicks(-977));
    EXPECT_EQ(drawAfterSetUp(), atFirstTime);
}

TEST_F(AISetterManagerTest, OpponentsAroundTheOneToBeatAreAStepStrongerOrWeakerPerPlace) {
    CarSystem::Race_SO fourOpponents;
    fourOpponents.raceType = Common::RaceType::STREET;
    fourOpponents.aICarHolderList.resize(4);
    for (CarSystem::AICarHolder& holder : fourOpponents.aICarHolderList) {
        // Every opponent gets a clone of its own; with one shared car the last stage written would
        // show for all four.
        holder.SetCarDatabase(std::shared_ptr<CarSystem::CarDatabase_SO>(playerCar->Clone()));
    }
    OpponentObjective beat;
    beat.opponentIndex = 2;
    fourOpponents.objectives = {&beat};
    CarSystem::DynamicDifficultyBasedOnRaceIndex difficulty;
    // Equal bounds leave 5 as the sole level, so the expected stages are exact.
    difficulty.minLevel = 5;
    difficulty.maxLevel = 5;
    list->aIDynamicCreatedProperties = AIDynamicCreatedProperties::Upgrade;

    AISetterManager setter(list, &difficulty);
    setter.SetSelectedCar(playerCar);
    setter.SetAIs(fourOpponents);

    std::vector<float> stages;
    for (const CarSystem::AICarHolder& holder : fourOpponents.aICarHolderList) {
        stages.push_back(EngineStage(*holder.carDatabase));
    }
    // The opponent to beat, index 2, gets the level itself; each place ahead of it adds one and
    // each place behind takes one away: 5 + (2 - index) gives 7, 6, 5, 4.
    EXPECT_EQ(stages, (std::vector<float>{7.0f, 6.0f, 5.0f, 4.0f}));
}

TEST(AISetterManagerSeed, TheSeedComesFromCategoryRaceAndClass) {
    CarSystem::RaceCategoryListHolder_SO list;
    list.raceCategory = CarSystem::RaceCategory::Street_Series;
    list.carClass = Common::CarClass::B;
    list.isProgressable = true;
    CarSystem::Race_SO race;
    race.raceType = Common::RaceType::STREET;
    list.raceSOList = {&race, &race, &race};
    list.SetRaceIndex(2);
    // The sum is 34202. The weights give each part its own digits as long as the first stays below
    // 100 and the next two below 10.
    EXPECT_EQ(AISetterManager::RandomSeed(race, list), 2 + 2 * 100 + 4 * 1000 + 3 * 10000);
}

TEST_F(AISetterManagerTest, OpponentsAreHandicappedByTheirGapToThePlayersCar) {
    CarSystem::RaceConstants_SO constants;
    constants.upgradeDifferenceMultiplier = 0.5f;
    constants.upgradeDifferenceMaximum = 3.0f;
    // Such a small limit lets practically any lead over the player earn the full multiplier.
    constants.maxVPDifferenceForMaxMultiplier = 0.001f;
    constants.maxMultiplierForMaxVPDifference = 3.0f;
    struct Case {
        float playerStage, aiStage;
        float upgradeDifference, levelDifference;
    };
    const Case cases[] = {
        // Behind the player: multiplier 1 whatever the gap; the level gap is clamped.
        {3.0f, 1.0f, -3.0f, -2.0f},
        // Far ahead: the full multiplier of 3 x 0.5.
        {1.0f, 5.0f, 4.5f, 4.0f},
        {2.0f, 2.0f, 0.0f, 0.0f},
    };
    // Two separate clones, so writing stages touches neither the loaded car nor the other side.
    // They can be reused because each case overwrites all stages.
    const auto player = playerCar->Clone();
    const auto ai = playerCar->Clone();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playerStage << " vs " << c.aiStage);
        SetAllStages(*player, c.playerStage);
        SetAllStages(*ai, c.aiStage);
        const InGameSystem::AIHandicap handicap =
            InGameSystem::RaceManager_Base::CalculateAIHandicap(*player, *ai, constants, 6);
        // The level difference is the opponent's stage minus the player's: 1 - 3 = -2 and 5 - 1 =
        // 4. The upgrade difference is limited to 3 before the multiplier is applied, which is how
        // 3 x 1.5 = 4.5 can exceed that limit.
        EXPECT_FLOAT_EQ(handicap.upgradeDifference, c.upgradeDifference);
        EXPECT_FLOAT_EQ(handicap.levelDifference, c.levelDifference);
    }
}
