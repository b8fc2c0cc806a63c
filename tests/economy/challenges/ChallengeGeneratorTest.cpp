/*
 * Pins down random challenge generation by seeding the engine's random source, drawing, and then
 * seeding again with the same number to repeat or predict that draw. The first tests follow the
 * shared filter draw step by step, and a later one shows that the manager spends one draw on the
 * kind before handing over to that kind's generator. A table of rules then checks the descriptions
 * each generator produces over many seeds. Random state is global, so the order and number of
 * draws between two seedings decide every later value.
 */
#include "ChallengeTestWorld.h"

#include "game/economy/challenges/kinds/BeatBossRaceChallenge.h"
#include "game/economy/challenges/kinds/BuyCustomizationItemChallenge.h"
#include "game/economy/challenges/kinds/DriftXMetersChallenge.h"
#include "game/economy/challenges/kinds/FinishCategoryRaceChallenge.h"
#include "game/economy/challenges/kinds/FinishUnderXSecondsTimedChallenge.h"
#include "game/economy/challenges/kinds/FinishXPlaceInRaceChallenge.h"
#include "game/economy/challenges/kinds/HitRacersChallenge.h"
#include "game/economy/challenges/kinds/ReachXPlaceRaceChallenge.h"
#include "game/economy/challenges/kinds/SpeedWithCarChallenge.h"
#include "game/economy/challenges/kinds/UpgradeCarChallenge.h"
#include "game/economy/challenges/kinds/WinXRaceWithCarChallenge.h"
#include "game/foundation/common/EnumTable.h"

#include <cmath>
#include <functional>
#include <set>

namespace ChallengeTest {
namespace {

using namespace Zentavo::Managers;
using Zentavo::CarSystem::RaceCategory;
using Zentavo::Common::CarClass;
using Zentavo::Common::ChallengeMetaData;
using Zentavo::Common::RaceType;

// Both bounds are inclusive, and the floor comparison rejects fractions: with bounds 300 and 499,
// 499.0 passes while 499.5 and 500.0 fail. NaN fails too, since it does not equal itself.
bool WholeIn(float value, int low, int high) {
    return value == std::floor(value) && value >= static_cast<float>(low) &&
           value <= static_cast<float>(high);
}

// Casting to a reference makes a wrong type throw std::bad_cast instead of yielding null. The
// result refers into d, so it must not outlive the description.
template <class T> const T& As(const ChallengeMetaData& d) {
    return dynamic_cast<const T&>(d);
}

CarClass BestUnlocked() {
    return Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->GetBestUnlockedCarClass();
}

// Replays by hand the draws the filter fill should make, notes the value that follows them, then
// checks that the real fill leaves the random source at the same point. A draw added to or dropped
// from the fill would shift the values drawn after it and change what a given seed generates.
TEST_F(World, TheFilterDrawUsesTwoToFourDrawsInItsOrder) {
    std::set<int> drawCounts;
    for (int seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(seed);
        // Starts at 1 because the condition below already takes one draw. With both conditions
        // false the total is 2; each true condition adds one, giving at most 4.
        int draws = 1;
        if (engine::Random::value() < 0.5f) {
            engine::Random::value();
            ++draws;
        }
        ++draws;
        if (engine::Random::value() < 0.5f) {
            engine::Random::Range(0, 3);
            ++draws;
        }
        // This draw is the probe and is left out of the count: after the fill under the same seed,
        // the next value has to equal it.
        const float next = engine::Random::value();
        drawCounts.insert(draws);

        engine::Random::InitState(seed);
        DriftXMetersChallenge description;
        RandomFillCarRelatedFields(description);
        EXPECT_EQ(engine::Random::value(), next) << "seed " << seed;
    }
    // Proves that the 60 seeds reached the shortest, middle and longest paths, so no branch goes
    // untested.
    EXPECT_EQ(drawCounts, (std::set<int>{2, 3, 4}));
}

TEST_F(World, AClassFilterAsksForTheBestUnlockedClassOrTheOneAbove) {
    const CarClass best = BestUnlocked();
    // A is the top of the range here, so there is no step up from it. In that case both names hold
    // A and the expected set shrinks to one element.
    const CarClass above = best == CarClass::A ? best : static_cast<CarClass>(static_cast<int>(best) + 1);
    std::set<CarClass> seen;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        DriftXMetersChallenge description;
        RandomFillCarRelatedFields(description);
        if (description.FilterByCarClass) {
            seen.insert(description.CarClass);
        } else {
            // With the filter off, the class has to stay at E, so a class drawn without its flag
            // would show up here.
            EXPECT_EQ(description.CarClass, CarClass::E);
        }
    }
    EXPECT_EQ(seen, (std::set<CarClass>{best, above}));
}

TEST_F(World, TheManagerDrawsTheKindFirstThenTheKindsOwnValues) {
    std::set<ChallengeMetaDataType> kinds;
    for (int seed = 0; seed < 400; ++seed) {
        engine::Random::InitState(seed);
        // The draw is shifted by one because the kinds are numbered from 1: a draw of 0 asks for
        // kind 1, and 18 for kind 19.
        const int kind = engine::Random::Range(0, 19) + 1;
        // Runs straight after the kind draw, so the generator starts from the same random state it
        // will have inside the manager. Any extra draw between these two statements would make the
        // JSON comparison below fail.
        const auto expected =
            manager->GetGenerator(static_cast<ChallengeMetaDataType>(kind))->GetRandomChallenge();

        engine::Random::InitState(seed);
        const auto drawn = manager->GetRandomChallenge();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(static_cast<int>(drawn->GetChallengeMetaDataType()), kind);
        EXPECT_EQ(engine::reflect::ToJson(*drawn), engine::reflect::ToJson(*expected)) << "seed " << seed;
        kinds.insert(drawn->GetChallengeMetaDataType());
    }
    EXPECT_EQ(kinds.size(), 19u);
}

// Pairs a kind with a predicate over the base description; predicates that need a kind's own
// fields downcast with As.
struct KindRule {
    ChallengeMetaDataType kind;
    std::function<bool(const ChallengeMetaData&)> holds;
};

TEST_F(World, EveryKindDrawsWithinItsRules) {
    const std::vector<KindRule> rules{
        {ChallengeMetaDataType::DriftXMeters,
         [](const ChallengeMetaData& d) {
             const auto& c = As<DriftXMetersChallenge>(d);
             // The race type matters only while its filter is on, so an unfiltered description may
             // hold any value there.
             return WholeIn(c.TargetValue, 300, 499) && !(c.FilterByRaceType && c.RaceType == RaceType::DRAG);
         }},
        {ChallengeMetaDataType::UpgradeCar,
         [](const ChallengeMetaData& d) {
             const auto& c = As<UpgradeCarChallenge>(d);
             return WholeIn(c.TargetValue, 3, 9) && Zentavo::Common::IsDefined(c.CarUpgradeType);
         }},
        {ChallengeMetaDataType::FinishWithOutDamage,
         [](const ChallengeMetaData& d) { return WholeIn(d.TargetValue, 5, 9); }},
        {ChallengeMetaDataType::DragPerfectShift,
         [](const ChallengeMetaData& d) { return WholeIn(d.TargetValue, 10, 19); }},
        {ChallengeMetaDataType::BuyCustomizationItem,
         [](const ChallengeMetaData& d) {
             const auto& c = As<BuyCustomizationItemChallenge>(d);
             // IsDefined alone would let Neon through, so it is excluded by name.
             return c.TargetValue == 1.0f && !c.FilterByRaceType &&
                    c.CustomizationType != Zentavo::Common::CustomizationType::Neon &&
                    Zentavo::Common::IsDefined(c.CustomizationType);
         }},
        {ChallengeMetaDataType::FinishXPlace,
         [](const ChallengeMetaData& d) {
             const auto& c = As<FinishXPlaceInRaceChallenge>(d);
             // The target decides which race types are allowed: 2 or 3 demands STREET, while 1
             // accepts anything except DRIFT.
             return WholeIn(c.TargetValue, 1, 3) &&
                    (c.TargetValue > 1.0f ? c.RaceType == RaceType::STREET : c.RaceType != RaceType::DRIFT);
         }},
        {ChallengeMetaDataType::SpeedWithCar,
         [](const ChallengeMetaData& d) {
             const auto& c = As<SpeedWithCarChallenge>(d);
             return WholeIn(c.TargetValue, 90, 149) && c.FilterByRaceType && c.RaceType != RaceType::DRIFT;
         }},
        {ChallengeMetaDataType::FinishUnderXSeconds,
         [](const ChallengeMetaData& d) {
             const auto& c = As<FinishUnderXSecondsTimedChallenge>(d);
             return WholeIn(c.TargetValue, 1, 3) && c.FilterByRaceType && c.TimeSeconds >= 30 &&
                    c.TimeSeconds <= 59;
         }},
        {ChallengeMetaDataType::BeatBoss,
         [](const ChallengeMetaData& d) {
             const auto& c = As<BeatBossRaceChallenge>(d);
             return WholeIn(c.TargetValue, 1, 3) && c.FilterByRaceCategory &&
                    c.RaceCategory == RaceCategory::Career && c.ShouldWin;
         }},
        {ChallengeMetaDataType::WinXRaceWithCar,
         [](const ChallengeMetaData& d) {
             const auto& c = As<WinXRaceWithCarChallenge>(d);
             return WholeIn(c.TargetValue, 3, 5) && c.FilterByRaceType;
         }},
        {ChallengeMetaDataType::WinXRaceInARow,
         [](const ChallengeMetaData& d) { return WholeIn(d.TargetValue, 2, 5); }},
        {ChallengeMetaDataType::ApplyPerformancePart,
         [](const ChallengeMetaData& d) { return d.TargetValue == 1.0f; }},
        {ChallengeMetaDataType::ReachXPlace,
         [](const ChallengeMetaData& d) {
             const auto& c = As<ReachXPlaceRaceChallenge>(d);
             // Place and seconds are separate limits from the target, which stays at 1: 5 and 14
             // seconds pass, 4 and 15 do not.
             return c.TargetValue == 1.0f && (c.Place == 1 || c.Place == 2) && c.TimeSeconds >= 5 &&
                    c.TimeSeconds <= 14;
         }},
        {ChallengeMetaDataType::UseNitro,
         [](const ChallengeMetaData& d) { return WholeIn(d.TargetValue, 10, 49); }},
        {ChallengeMetaDataType::WinCash,
         [](const ChallengeMetaData& d) { return WholeIn(d.TargetValue, 1000, 49999); }},
        {ChallengeMetaDataType::FinishCategoryRace,
         [](const ChallengeMetaData& d) {
             const auto& c = As<FinishCategoryRaceChallenge>(d);
             return c.TargetValue == 1.0f && !c.FilterByRaceType &&
                    Zentavo::Common::IsDefined(c.RaceCategory);
         }},
        {ChallengeMetaDataType::HitRacers,
         [](const ChallengeMetaData& d) {
             const auto& c = As<HitRacersChallenge>(d);
             return WholeIn(c.TargetValue, 2, 4) && !c.FilterByCarClass && !c.FilterByRaceType &&
                    !c.FilterByRaceCategory && !c.ShouldWin;
         }},
        {ChallengeMetaDataType::UnlockCar, [](const ChallengeMetaData& d) { return d.TargetValue == 1.0f; }},
        {ChallengeMetaDataType::PerfectShiftOnly,
         [](const ChallengeMetaData& d) { return d.TargetValue == 1.0f; }},
    };
    for (const KindRule& rule : rules) {
        ChallengeGenerator& generator = *manager->GetGenerator(rule.kind);
        for (int seed = 0; seed < 150; ++seed) {
            engine::Random::InitState(seed);
            const auto description = generator.GetRandomChallenge();
            // Has to stop the test on a mismatch, because the rule's downcast would otherwise
            // throw on a description of another type.
            ASSERT_EQ(description->GetChallengeMetaDataType(), rule.kind);
            EXPECT_TRUE(rule.holds(*description))
                << Zentavo::Common::EnumToString(rule.kind) << " seed " << seed << ": "
                << engine::reflect::ToJson(*description).dump();
        }
    }
}

// Looks for a seed where the two draws disagree about the class filter, and stops at the first one
// found.
TEST_F(World, AFinishCategoryClassFilterWithoutADrawnClassAsksForClassE) {
    bool seen = false;
    for (int seed = 0; seed < 300 && !seen; ++seed) {
        engine::Random::InitState(seed);
        const auto description =
            manager->GetGenerator(ChallengeMetaDataType::FinishCategoryRace)->GetRandomChallenge();
        const auto& c = As<FinishCategoryRaceChallenge>(*description);
        // The filter draw left the class filter off, and the kind's own draw turned it on.
        engine::Random::InitState(seed);
        // Repeats the fill's first draw, the one that decides its class filter. The description
        // already exists, so seeding again does not alter it.
        const bool fillSetClass = engine::Random::value() < 0.5f;
        if (!fillSetClass && c.FilterByCarClass) {
            EXPECT_EQ(c.CarClass, CarClass::E);
            seen = true;
        }
    }
    // Without this check the test would pass even if none of the 300 seeds produced the case.
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace ChallengeTest
