/*
 * Checks how a race list is classed by difficulty against the player's car, how the two difficulty
 * rules set an opponent's upgrade levels, and how drivers get their names and lines.
 * CalculateDifficulty takes a target level from the category's rule or, without one, from the
 * first opponent of the active race, and compares it with the car's average level; sponsored and
 * daily races are classed from the rule alone. The difficulty tests build small lists and cloned
 * cars with known stages, so the gaps can be worked out by hand. Tests with random draws set the
 * shared generator's seed first.
 */
#include "catalogue/CatalogueTestSupport.h"

#include "engine/assets/Resources.h"
#include "engine/localization/Localization.h"
#include "engine/random/Random.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/MathTypes.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/drivers/CalculateDifficulty.h"
#include "game/catalogue/drivers/DriverConstants_SO.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnCar.h"
#include "game/catalogue/drivers/DynamicDifficultyBasedOnRaceIndex.h"
#include "game/catalogue/races/Race_SO_Base.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Zentavo::CarSystem;
using Zentavo::Common::CarClass;
using Zentavo::Common::CarUpgradeType;
using Zentavo::Common::Difficulty;
using Zentavo::Common::EnumValues;

namespace {

// A list of one class and category holding races made by the test.
std::unique_ptr<RaceCategoryListHolder_SO> MakeList(RaceCategory category, int raceCount,
                                                    std::vector<std::unique_ptr<Race_SO>>& races) {
    // The list holds raw pointers only; the races are owned by the caller's vector, which must
    // outlive the use of the list. That vector grows with each call, so races[0] belongs to the
    // first list a test makes.
    auto list = std::make_unique<RaceCategoryListHolder_SO>();
    list->raceCategory = category;
    list->carClass = CarClass::C;
    list->isProgressable = true;
    for (int i = 0; i < raceCount; ++i) {
        races.push_back(std::make_unique<Race_SO>());
        races.back()->SetRaceCategory(list.get(), i);
        list->raceSOList.push_back(races.back().get());
    }
    return list;
}

std::shared_ptr<DynamicDifficultyBasedOnCar> AroundCar(int min, int max) {
    auto rule = std::make_shared<DynamicDifficultyBasedOnCar>();
    rule->minUpgradeRange = min;
    rule->maxUpgradeRange = max;
    return rule;
}

// Levels from 1 at the first race to 9 at the end of the list, in a straight line.
std::shared_ptr<DynamicDifficultyBasedOnRaceIndex> AlongProgress() {
    auto rule = std::make_shared<DynamicDifficultyBasedOnRaceIndex>();
    rule->minLevel = 1;
    rule->maxLevel = 9;
    // Slopes of 1 at both keys make the value equal to the progress, so halfway gives 1 + 0.5 * 8
    // = 5.
    rule->progressCurve = engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    return rule;
}

// With the same stage on each upgrade type, the average level of a car without stars or parts is
// that stage.
void SetAllStages(CarDatabase_SO& car, float stage) {
    for (const CarUpgradeType type : EnumValues<CarUpgradeType>()) {
        car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).SetStageLevel(stage);
    }
}

class Drivers : public ::testing::Test {
protected:
    // A run-time car at stage 1 everywhere, with no stars and no parts: average level 1.
    std::unique_ptr<CarDatabase_SO> StageOneCar(const std::string& id = "car_supra_street") {
        // A clone lets a test change stages without touching the catalogue's car.
        return run.Car(id).Clone();
    }

    engine::MemoryKeyValueStore store;
    CatalogueTest::Run run{store, false};
    // Keeps the races of MakeList alive until the end of the test.
    std::vector<std::unique_ptr<Race_SO>> races;
};

TEST(DifficultyClasses, EachBoundBelongsToTheLowerClass) {
    struct Case {
        float player;
        float target;
        Difficulty expected;
    };
    // The class depends on target minus player: up to -0.3 is EASY, up to 0.4 NORMAL, up to 2.2
    // HARD, and more is EXTREME. The cases at the bounds keep one side at 0, so the gap is the
    // other number itself and no rounding can move it across.
    const Case cases[] = {
        {0.3f, 0.0f, Difficulty::EASY},   {0.0f, -0.29f, Difficulty::NORMAL},
        {0.0f, 0.4f, Difficulty::NORMAL}, {0.0f, 0.41f, Difficulty::HARD},
        {0.0f, 2.2f, Difficulty::HARD},   {0.0f, 2.21f, Difficulty::EXTREME},
        {5.0f, 1.0f, Difficulty::EASY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalculateDifficulty::InternalCalculate(c.player, c.target), c.expected)
            << c.player << " against " << c.target;
    }
}

TEST_F(Drivers, SponsoredAndDailyRacesAreClassedFromTheirRuleAloneEvenWithoutACar) {
    struct Case {
        RaceCategory category;
        std::shared_ptr<DynamicDifficulty> rule;
        Difficulty expected;
    };
    // A fixed offset of 1 gives NORMAL here, although a gap of 1 would be HARD by the bounds
    // above, so these categories are classed in a way of their own. A progress rule or no rule at
    // all gives LOCKED.
    const Case cases[] = {
        {RaceCategory::Sponsored_Race, AroundCar(1, 2), Difficulty::HARD},
        {RaceCategory::Daily_Car_Delivery, AroundCar(0, 1), Difficulty::EASY},
        {RaceCategory::Daily_Car_Delivery, AroundCar(1, 1), Difficulty::NORMAL},
        {RaceCategory::Sponsored_Race, AlongProgress(), Difficulty::LOCKED},
        {RaceCategory::Daily_Car_Delivery, nullptr, Difficulty::LOCKED},
    };
    for (const Case& c : cases) {
        const auto list = MakeList(c.category, 1, races);
        const CategoryDifficultyTypes rules{{c.category, c.rule}};
        EXPECT_EQ(CalculateDifficulty::Calculate(nullptr, *list, rules), c.expected);
        // The same call with a car must give the same class, which shows that the car plays no
        // part for these categories.
        const auto car = StageOneCar();
        EXPECT_EQ(CalculateDifficulty::Calculate(car.get(), *list, rules), c.expected);
    }
}

TEST_F(Drivers, WithoutARuleTheFirstOpponentIsTheTarget) {
    const auto list = MakeList(RaceCategory::Career, 2, races);
    const CategoryDifficultyTypes none{{RaceCategory::Career, nullptr}};
    const auto player = StageOneCar();
    // Outside the sponsored and daily categories a car is needed for the comparison; without one
    // the result is LOCKED.
    EXPECT_EQ(CalculateDifficulty::Calculate(nullptr, *list, none), Difficulty::LOCKED);
    EXPECT_EQ(CalculateDifficulty::Calculate(player.get(), *list, none), Difficulty::NORMAL)
        << "no opponents";

    std::shared_ptr<CarDatabase_SO> first = StageOneCar("car_skyline_street");
    std::shared_ptr<CarDatabase_SO> second = StageOneCar("car_gtr_street");
    // The player is at 1, so the first opponent's gap is 2, which is HARD. Counting the second, at
    // 9, or the average of both would give EXTREME.
    SetAllStages(*first, 3.0f);
    SetAllStages(*second, 9.0f);
    races[0]->aICarHolderList.resize(2);
    races[0]->aICarHolderList[0].SetCarDatabase(first);
    races[0]->aICarHolderList[1].SetCarDatabase(second);
    EXPECT_EQ(CalculateDifficulty::Calculate(player.get(), *list, none), Difficulty::HARD);
    // The holder shares the car, so the new stage counts at once: a gap of 3 is above 2.2.
    SetAllStages(*first, 4.0f);
    EXPECT_EQ(CalculateDifficulty::Calculate(player.get(), *list, {}), Difficulty::EXTREME)
        << "a category missing from the map has no rule";

    // The second race has no opponents, so the class drops back to NORMAL; opponents of the first
    // race must not be used.
    list->SetRaceIndex(1);
    EXPECT_EQ(CalculateDifficulty::Calculate(player.get(), *list, none), Difficulty::NORMAL)
        << "the active race's opponents count";
}

TEST_F(Drivers, AProgressRuleFollowsTheListAndStepsALevelPerPlace) {
    const auto rule = AlongProgress();
    const auto list = MakeList(RaceCategory::Drift_Series, 4, races);
    const CategoryDifficultyTypes rules{{RaceCategory::Drift_Series, rule}};
    const auto player = StageOneCar();

    // Progress is the index divided by the number of races: 2 of 4 gives 1 + 8 * 0.5 = 5. The top
    // level belongs to index 4, one past the last race, so the last race itself gets 7. Index 9
    // would be 2.25 and is held at 1, and an empty list must not lead to a division by zero.
    EXPECT_FLOAT_EQ(rule->LevelAt(0, *list), 1.0f);
    EXPECT_FLOAT_EQ(rule->LevelAt(2, *list), 5.0f);
    EXPECT_FLOAT_EQ(rule->LevelAt(4, *list), 9.0f);
    EXPECT_FLOAT_EQ(rule->LevelAt(9, *list), 9.0f) << "the curve's value is kept inside 0 to 1";
    const auto empty = MakeList(RaceCategory::Drift_Series, 0, races);
    EXPECT_FLOAT_EQ(rule->LevelAt(3, *empty), 1.0f) << "a list without races stays at its start";

    EXPECT_EQ(CalculateDifficulty::Calculate(player.get(), *list, rules), Difficulty::NORMAL);
    // Moves the target to 5, four levels above the player's 1 and so past the HARD bound.
    list->SetRaceIndex(2);
    EXPECT_DOUBLE_EQ(rule->GetTargetAverageUpgradeLevel(*list, *player), 5.0);
    EXPECT_EQ(CalculateDifficulty::Calculate(player.get(), *list, rules), Difficulty::EXTREME);

    const auto before = StageOneCar("car_skyline_street");
    const auto after = StageOneCar("car_gtr_street");
    // The last argument is a place offset that is subtracted from the list's level. At race index
    // 2 the level is 5, so -1 gives 5 + 1 = 6 and 2 gives 5 - 2 = 3, the same for each upgrade
    // type.
    rule->FillUpgradeVariables(*list, *before, -1);
    rule->FillUpgradeVariables(*list, *after, 2);
    for (const CarUpgradeType type : EnumValues<CarUpgradeType>()) {
        EXPECT_FLOAT_EQ(before->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).StageLevel(),
                        6.0f);
        EXPECT_FLOAT_EQ(after->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).StageLevel(),
                        3.0f);
    }
}

TEST_F(Drivers, AnAroundTheCarRuleDrawsEveryLevelInsideItsRange) {
    // The range is relative to the player's car: stage 4 with -1 to 2 allows stages from 3 to 6,
    // both ends included.
    const auto rule = AroundCar(-1, 2);
    const auto player = StageOneCar();
    SetAllStages(*player, 4.0f);
    const auto opponent = StageOneCar("car_gtr_street");

    engine::Random::InitState(11);
    rule->FillUpgradeVariables(*player, *opponent);
    std::set<float> drawn;
    for (const CarUpgradeType type : EnumValues<CarUpgradeType>()) {
        const float stage =
            opponent->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).StageLevel();
        EXPECT_GE(stage, 3.0f);
        EXPECT_LE(stage, 6.0f);
        drawn.insert(stage);
    }
    EXPECT_GT(drawn.size(), 1u) << "each upgrade type gets its own draw";

    const auto again = StageOneCar("car_gtr_street");
    // The rule draws from the shared generator, so the same seed must give each upgrade type the
    // same stage again.
    engine::Random::InitState(11);
    rule->FillUpgradeVariables(*player, *again);
    for (const CarUpgradeType type : EnumValues<CarUpgradeType>()) {
        EXPECT_EQ(again->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).StageLevel(),
                  opponent->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type).StageLevel());
    }

    // A range across the HARD bound gives different classes from one call to the next.
    const auto list = MakeList(RaceCategory::Street_Series, 3, races);
    // The target lies 0 to 4 levels above the player's 4, on both sides of the 2.2 bound. NORMAL
    // can turn up as well, so only the presence of the other two is asserted. The generator runs
    // on from the seed set above, which makes the 40 calls repeatable.
    const CategoryDifficultyTypes rules{{RaceCategory::Street_Series, AroundCar(0, 4)}};
    std::set<Difficulty> classes;
    for (int i = 0; i < 40; ++i) {
        classes.insert(CalculateDifficulty::Calculate(player.get(), *list, rules));
    }
    EXPECT_TRUE(classes.count(Difficulty::HARD) == 1 && classes.count(Difficulty::EXTREME) == 1);
}

TEST(DifficultyContent, RulesAreReadByTheirKind) {
    // dynamicDifficultyType picks the class to create: 0 for the rule around the car, 1 for the
    // rule along the race index. Categories are keyed by enum name, and curve keys may leave out
    // their slopes.
    const auto json = engine::reflect::Json::parse(R"({
        "Daily_Car_Delivery": {"dynamicDifficultyType": 0, "minUpgradeRange": 1, "maxUpgradeRange": 2},
        "Career": {"dynamicDifficultyType": 1, "minLevel": 2, "maxLevel": 7,
                   "progressCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}
    })");
    CategoryDifficultyTypes rules;
    engine::reflect::ReadContext context;
    engine::reflect::ReadJson(rules, json, context);
    ASSERT_FALSE(context.HasErrors());
    const auto* around =
        dynamic_cast<const DynamicDifficultyBasedOnCar*>(rules.at(RaceCategory::Daily_Car_Delivery).get());
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->MAXUpgradeRange(), 2);
    const auto* progress =
        dynamic_cast<const DynamicDifficultyBasedOnRaceIndex*>(rules.at(RaceCategory::Career).get());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->maxLevel, 7);
    EXPECT_EQ(progress->progressCurve.length(), 2);
}

TEST_F(Drivers, AGeneratedNameDependsOnlyOnTheRaceAndLeavesTheSharedGeneratorAlone) {
    const DriverConstants_SO* constants = DriverConstants_SO::Instance();
    ASSERT_NE(constants, nullptr);
    // A name comes from one of these two pools, so both need entries for the checks below to mean
    // anything.
    ASSERT_FALSE(constants->Men().driverNames.empty());
    ASSERT_FALSE(constants->Women().driverNames.empty());

    RaceCategoryListHolder_SO first;
    first.carClass = CarClass::E;
    first.raceCategory = RaceCategory::Money_Grinder;
    RaceCategoryListHolder_SO later;
    later.carClass = CarClass::A;
    later.raceCategory = RaceCategory::Career;
    Race_SO opening;
    opening.SetRaceCategory(&first, 0);
    Race_SO boss;
    boss.SetRaceCategory(&later, 3);
    // The seeds are pinned because a name follows from its race's seed: a change to how the seed
    // is worked out could rename the drivers of existing races.
    EXPECT_EQ(DriverConstants_SO::DriverNameSeed(opening), 0);
    EXPECT_EQ(DriverConstants_SO::DriverNameSeed(boss), 1762);

    engine::Random::InitState(99);
    // The state is compared after the call, so seeding for a name must not leave a trace in the
    // generator that other draws depend on.
    const engine::RandomState before = engine::Random::state();
    const std::string name = constants->GetRandomDriverNameWithSeed(boss);
    EXPECT_EQ(engine::Random::state(), before);
    EXPECT_EQ(constants->GetRandomDriverNameWithSeed(boss), name);
    const auto inPool = [&](const DriverConstantData& pool) {
        return std::find(pool.driverNames.begin(), pool.driverNames.end(), name) != pool.driverNames.end();
    };
    EXPECT_TRUE(inPool(constants->Men()) || inPool(constants->Women()));

    std::set<std::string> names;
    // Eight places in one list must give more than one name, which shows that the index takes part
    // in the seed. Repeats are allowed, since different seeds can land on the same name.
    for (int index = 0; index < 8; ++index) {
        Race_SO race;
        race.SetRaceCategory(&later, index);
        names.insert(constants->GetRandomDriverNameWithSeed(race));
    }
    EXPECT_GT(names.size(), 1u);

    // Without any names the result is an empty string, not a failed draw.
    DriverConstants_SO nobody;
    EXPECT_EQ(nobody.GetRandomDriverNameWithSeed(boss), "");
}

TEST_F(Drivers, ABossSpeaksUnderItsKeyOrElseItsName) {
    engine::Language english;
    english.name = "English";
    english.code = "en";
    english.terms = {{"BOSS_DIALOGUES/ROOK__FIND_ME", "Catch me if you can"},
                     {"BOSS_DIALOGUES/Dex__RACE_WIN", "Too slow"}};
    // The language has to be added before it can be made current, and both must happen before a
    // message is read.
    engine::Localization::AddLanguage(english);
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));

    auto* rook = dynamic_cast<Boss_Driver_SO*>(engine::Resources::Load<Driver_SO>("Boss_E_Career_0"));
    ASSERT_NE(rook, nullptr);
    EXPECT_EQ(rook->DriverName(), "Rook");
    // Rook has a key of his own, and GetDriverName returns it in place of the display name.
    // Messages are looked up under that result, here as BOSS_DIALOGUES/ROOK__FIND_ME.
    EXPECT_EQ(rook->GetDriverName(), "ROOK");
    EXPECT_EQ(rook->FindMeMessage(), "Catch me if you can");
    EXPECT_FALSE(rook->DriverLargeImage().empty());

    // Built without a key, so the display name takes its place in the lookup:
    // BOSS_DIALOGUES/Dex__RACE_WIN.
    Boss_Driver_SO dex;
    dex.SetData("Dex", "Portraits/Dex");
    EXPECT_EQ(dex.GetDriverName(), "Dex");
    EXPECT_EQ(dex.RaceWinMessage(), "Too slow");
    EXPECT_EQ(dex.RaceLoseMessage(), "BOSS_DIALOGUES/Dex__RACE_LOSE") << "a missing line shows its key";
    // The language table is global, so it is emptied here to keep these terms out of other tests.
    engine::Localization::Clear();
}

} // namespace
