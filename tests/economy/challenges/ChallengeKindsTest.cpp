/*
 * Drives challenges through the game's static events and checks the progress each kind records. A
 * test typically builds a challenge, registers it with the manager, sets the fixture's shared race
 * values, raises events, and reads the current value or state. The race values must be in place
 * before the event is raised, since that is when progress is worked out. A table covers the kinds
 * that are settled by a single race end, while separate tests cover progress that builds up over
 * several races, checkpoints, gear shifts, currency changes and car events.
 */
#include "ChallengeTestWorld.h"

#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/economy/challenges/kinds/ApplyPerformancePartChallenge.h"
#include "game/economy/challenges/kinds/BeatBossRaceChallenge.h"
#include "game/economy/challenges/kinds/DriftXMetersChallenge.h"
#include "game/economy/challenges/kinds/FinishCategoryRaceChallenge.h"
#include "game/economy/challenges/kinds/FinishUnderXSecondsTimedChallenge.h"
#include "game/economy/challenges/kinds/FinishWithOutDamageChallenge.h"
#include "game/economy/challenges/kinds/FinishXPlaceInRaceChallenge.h"
#include "game/economy/challenges/kinds/HitRacersChallenge.h"
#include "game/economy/challenges/kinds/PerfectShiftOnlyRaceChallenge.h"
#include "game/economy/challenges/kinds/ReachXPlaceRaceChallenge.h"
#include "game/economy/challenges/kinds/SpeedWithCarChallenge.h"
#include "game/economy/challenges/kinds/UnlockCarChallenge.h"
#include "game/economy/challenges/kinds/UpgradeCarChallenge.h"
#include "game/economy/challenges/kinds/UseNitroChallenge.h"
#include "game/economy/challenges/kinds/WinCahshChallenge.h"
#include "game/economy/challenges/kinds/WinXRaceInARowRaceChallenge.h"
#include "game/economy/challenges/kinds/WinXRaceWithCarChallenge.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <functional>

namespace ChallengeTest {
namespace {

using namespace Zentavo::Managers;
using Zentavo::CarSystem::RaceCategory;
using Zentavo::Common::CarClass;
using Zentavo::Common::LocalCurrencyType;
using Zentavo::Common::RaceType;

// These two values are passed as the plain int that DragShiftQuality takes; the perfect shift test
// relies on them being different.
constexpr int Perfect = 0;
constexpr int Good = 1;

// Holds a factory instead of a finished challenge: a std::function can be copied into the vector
// from its initializer list, which a unique_ptr cannot, and the challenge is not built until its
// case runs. The race function edits a fresh baseline race, and value is the progress expected
// after one race end.
struct RaceEndCase {
    const char* name;
    std::function<std::unique_ptr<Challenge>()> challenge;
    std::function<void(ChallengeRaceValues&)> race;
    float value;
};

// Baseline that the cases change one or two fields of, so an untouched field keeps the value given
// here. Several expectations lean on these values: the 40 seconds count as under 45 but not as
// under 40, and class C with STREET satisfies the filters of the car class win case.
ChallengeRaceValues WonStreetRace() {
    ChallengeRaceValues race;
    race.raceType = RaceType::STREET;
    race.categoryCarClass = CarClass::C;
    race.raceCategory = RaceCategory::Street_Series;
    race.isWin = true;
    race.hasOpponents = true;
    race.selectedCarClass = CarClass::C;
    race.selectedCarRaceType = RaceType::STREET;
    race.raceTimeSeconds = 40.0f;
    race.playerPosition = 1;
    return race;
}

// T cannot be deduced from a lambda, so callers name it, and a lambda without captures then
// converts to the function pointer. Both arguments are captured by value, so the factory stays
// valid after Make returns.
template <class T>
std::function<std::unique_ptr<Challenge>()> Make(float target, void (*setUp)(T&) = nullptr) {
    return [target, setUp] { return MakeChallenge<T>(target, setUp); };
}

TEST_F(World, EachRaceEndKindCountsWhatItsRulesSay) {
    const std::vector<RaceEndCase> cases{
        {"drift metres of any car", Make<DriftXMetersChallenge>(300.0f),
         [](ChallengeRaceValues& r) { r.totalDriftLength = 120.0f; }, 120.0f},
        {"a drag car's drift does not count for a filtered race type",
         Make<DriftXMetersChallenge>(300.0f,
                                     [](DriftXMetersChallenge& d) {
                                         // The race itself is DRIFT and matches the filter, yet
                                         // 120 metres count as 0 because the selected car is a
                                         // DRAG car.
                                         d.FilterByRaceType = true;
                                         d.RaceType = RaceType::DRIFT;
                                     }),
         [](ChallengeRaceValues& r) {
             r.totalDriftLength = 120.0f;
             r.raceType = RaceType::DRIFT;
             r.selectedCarRaceType = RaceType::DRAG;
         },
         0.0f},
        {"drift checks the selected car's class",
         Make<DriftXMetersChallenge>(300.0f,
                                     [](DriftXMetersChallenge& d) {
                                         // The race category is set to class B but the selected
                                         // car stays at the baseline's C, so the result of 0 shows
                                         // which of the two classes is compared.
                                         d.FilterByCarClass = true;
                                         d.CarClass = CarClass::B;
                                     }),
         [](ChallengeRaceValues& r) {
             r.totalDriftLength = 80.0f;
             r.categoryCarClass = CarClass::B;
         },
         0.0f},
        {"damage below 10 counts, lost or won", Make<FinishWithOutDamageChallenge>(5.0f),
         [](ChallengeRaceValues& r) {
             // Sits just under the limit of 10, with the race lost, to show that the result of the
             // race plays no part. The next case uses exactly 10 and gets 0, so the limit itself
             // is excluded.
             r.carTotalDamage = 9.9f;
             r.isWin = false;
         },
         1.0f},
        {"damage of exactly 10 does not count", Make<FinishWithOutDamageChallenge>(5.0f),
         [](ChallengeRaceValues& r) { r.carTotalDamage = 10.0f; }, 0.0f},
        {"third place counts towards a target of 3", Make<FinishXPlaceInRaceChallenge>(3.0f),
         [](ChallengeRaceValues& r) { r.playerPosition = 3; }, 1.0f},
        {"fourth place does not", Make<FinishXPlaceInRaceChallenge>(3.0f),
         [](ChallengeRaceValues& r) { r.playerPosition = 4; }, 0.0f},
        {"a race without opponents counts nothing", Make<FinishXPlaceInRaceChallenge>(3.0f),
         [](ChallengeRaceValues& r) { r.hasOpponents = false; }, 0.0f},
        {"top speed becomes the value", Make<SpeedWithCarChallenge>(120.0f),
         [](ChallengeRaceValues& r) { r.topSpeed = 101.5f; }, 101.5f},
        {"under the seconds of a won race",
         Make<FinishUnderXSecondsTimedChallenge>(
             3.0f, [](FinishUnderXSecondsTimedChallenge& d) { d.TimeSeconds = 45; }),
         [](ChallengeRaceValues&) {}, 1.0f},
        {"exactly the seconds is not under them",
         Make<FinishUnderXSecondsTimedChallenge>(
             3.0f, [](FinishUnderXSecondsTimedChallenge& d) { d.TimeSeconds = 40; }),
         [](ChallengeRaceValues&) {}, 0.0f},
        {"a lost race is never under the seconds",
         Make<FinishUnderXSecondsTimedChallenge>(
             3.0f, [](FinishUnderXSecondsTimedChallenge& d) { d.TimeSeconds = 45; }),
         [](ChallengeRaceValues& r) { r.isWin = false; }, 0.0f},
        {"a won career race beats the boss",
         Make<BeatBossRaceChallenge>(2.0f,
                                     [](BeatBossRaceChallenge& d) {
                                         // Filter and race both say Career, and the baseline is
                                         // already a win, so one race adds 1 towards the target of
                                         // 2.
                                         d.FilterByRaceCategory = true;
                                         d.RaceCategory = RaceCategory::Career;
                                         d.ShouldWin = true;
                                     }),
         [](ChallengeRaceValues& r) { r.raceCategory = RaceCategory::Career; }, 1.0f},
        {"another category does not",
         Make<BeatBossRaceChallenge>(2.0f,
                                     [](BeatBossRaceChallenge& d) {
                                         // The race is left in the baseline's Street_Series, so
                                         // the win does not help.
                                         d.FilterByRaceCategory = true;
                                         d.RaceCategory = RaceCategory::Career;
                                     }),
         [](ChallengeRaceValues&) {}, 0.0f},
        {"a win with the car class asked for",
         Make<WinXRaceWithCarChallenge>(3.0f,
                                        [](WinXRaceWithCarChallenge& d) {
                                            d.FilterByCarClass = true;
                                            d.CarClass = CarClass::C;
                                            d.FilterByRaceType = true;
                                            d.RaceType = RaceType::STREET;
                                        }),
         [](ChallengeRaceValues&) {}, 1.0f},
        {"a lost race is no win", Make<WinXRaceWithCarChallenge>(3.0f),
         [](ChallengeRaceValues& r) { r.isWin = false; }, 0.0f},
        {"seconds of nitro add up", Make<UseNitroChallenge>(20.0f),
         [](ChallengeRaceValues& r) { r.nitroSeconds = 3.5f; }, 3.5f},
        {"a category race that must be won and was lost",
         Make<FinishCategoryRaceChallenge>(1.0f, [](FinishCategoryRaceChallenge& d) { d.ShouldWin = true; }),
         [](ChallengeRaceValues& r) { r.isWin = false; }, 0.0f},
        {"a category race of another category",
         Make<FinishCategoryRaceChallenge>(1.0f,
                                           [](FinishCategoryRaceChallenge& d) {
                                               // The baseline runs in Street_Series, so this filter
                                               // rejects a race that would otherwise count, as the
                                               // unfiltered case after it shows.
                                               d.FilterByRaceCategory = true;
                                               d.RaceCategory = RaceCategory::Drift_Series;
                                           }),
         [](ChallengeRaceValues&) {}, 0.0f},
        {"any category race, even lost", Make<FinishCategoryRaceChallenge>(1.0f),
         [](ChallengeRaceValues& r) { r.isWin = false; }, 1.0f},
        {"opponents hit in a race", Make<HitRacersChallenge>(4.0f),
         [](ChallengeRaceValues& r) { r.uniqueRigidCollision = 2; }, 2.0f},
    };
    for (const RaceEndCase& c : cases) {
        // Assigned anew for each case so that changes made by the previous case do not leak into
        // this one.
        race = WonStreetRace();
        c.race(*race);
        auto challenge = c.challenge();
        // Registration has to come before the race end, as the event is raised once and the
        // challenge must already be listening.
        manager->RegisterChallenge(*challenge);
        RaceEvents::RaceEnd();
        EXPECT_FLOAT_EQ(challenge->CurrentValue(), c.value) << c.name;
        // The challenge is destroyed at the end of this iteration, so it is taken out of the
        // manager first; the next race end then reaches just the next case's challenge.
        manager->UnRegisterChallenge(*challenge);
    }
}

// Raises race events while the fixture holds no race values, so the handlers have to cope with
// their absence. The null transform belongs to the same situation: there is no player car to name.
TEST_F(World, RaceEventsOutsideARaceCountNothing) {
    race.reset();
    auto drift = MakeChallenge<DriftXMetersChallenge>(300.0f);
    auto place = MakeChallenge<ReachXPlaceRaceChallenge>(1.0f);
    manager->RegisterChallenge(*drift);
    manager->RegisterChallenge(*place);
    RaceEvents::RaceStarted();
    RaceEvents::CheckPointPassed(nullptr, 0);
    RaceEvents::RaceEnd();
    EXPECT_FLOAT_EQ(drift->CurrentValue(), 0.0f);
    EXPECT_FLOAT_EQ(place->CurrentValue(), 0.0f);
}

// The target of 3 plays two parts: it is the worst place that counts and also the number of such
// finishes needed. Places 2, 1 and 3 all qualify, so the progress goes 1, 2, 3.
TEST_F(World, AFinishInPlaceTargetOfThreeNeedsThreeRaces) {
    auto challenge = MakeChallenge<FinishXPlaceInRaceChallenge>(3.0f);
    manager->RegisterChallenge(*challenge);
    for (const int place : {2, 1, 3}) {
        // Checked before each race, so the challenge must still be open after the second finish
        // and may become ready no earlier than the third.
        EXPECT_EQ(challenge->ChallengeState(), ChallengeState::InProgress);
        race = WonStreetRace();
        race->playerPosition = place;
        RaceEvents::RaceEnd();
    }
    EXPECT_EQ(challenge->ChallengeState(), ChallengeState::ReadyToComplete);
}

TEST_F(World, TopSpeedProgressIsTheBestRaceSoFar) {
    auto challenge = MakeChallenge<SpeedWithCarChallenge>(120.0f, [](SpeedWithCarChallenge& d) {
        d.FilterByRaceType = true;
        d.RaceType = RaceType::STREET;
    });
    manager->RegisterChallenge(*challenge);
    race = WonStreetRace();
    // The middle race is slower on purpose: progress goes 100, 100, 110. Adding the speeds up
    // would give 300, and keeping the latest would drop to 90 after the second race.
    for (const float speed : {100.0f, 90.0f, 110.0f}) {
        race->topSpeed = speed;
        RaceEvents::RaceEnd();
    }
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 110.0f);
    // Changes the type of the race but leaves the selected car as STREET, so it is the race's type
    // that shuts out the 200.
    race->raceType = RaceType::DRAG;
    race->topSpeed = 200.0f;
    RaceEvents::RaceEnd();
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 110.0f) << "a drag race is not the street race asked for";
    race->raceType = RaceType::STREET;
    // 125 passes the target of 120, and the filter matches again, so this one race completes the
    // challenge.
    race->topSpeed = 125.0f;
    RaceEvents::RaceEnd();
    EXPECT_EQ(challenge->ChallengeState(), ChallengeState::ReadyToComplete);
}

TEST_F(World, WinStreakProgressIsTheLongestStreakReached) {
    auto challenge = MakeChallenge<WinXRaceInARowRaceChallenge>(3.0f);
    manager->RegisterChallenge(*challenge);
    // Taken by reference, so the loop writes to the shared WinStreak itself and not to a copy.
    auto& streak = Zentavo::Common::GlobalVariablesHolder_SO::Instance().WinStreak;
    struct Race {
        int streakBefore;
        bool won;
        float value;
    };
    // The race end comes before the streak is updated for that race.
    for (const Race r : {Race{0, true, 1.0f}, Race{1, true, 2.0f}, Race{2, false, 2.0f}, Race{0, true, 2.0f},
                         Race{1, true, 2.0f}, Race{2, true, 3.0f}}) {
        // Sets the streak as it stood before the race, so a win counts as one more: 0 gives 1, and
        // 2 gives 3. The lost race with 2 before it leaves the value at 2, and the shorter streaks
        // that follow do not lower it until the last win reaches 3.
        streak = r.streakBefore;
        race = WonStreetRace();
        race->isWin = r.won;
        RaceEvents::RaceEnd();
        EXPECT_FLOAT_EQ(challenge->CurrentValue(), r.value) << "streak before " << r.streakBefore;
    }
    EXPECT_EQ(challenge->ChallengeState(), ChallengeState::ReadyToComplete);
}

// Plays four races against a challenge that asks for place 2 within 10 seconds, twice. The first
// and last count; the second is too late and the third starts in the place already.
TEST_F(World, AReachedPlaceCountsOncePerRace) {
    engine::Transform* player = engine::GameObject::Create("Player")->transform();
    engine::Transform* opponent = engine::GameObject::Create("Opponent")->transform();
    auto challenge = MakeChallenge<ReachXPlaceRaceChallenge>(2.0f, [](ReachXPlaceRaceChallenge& d) {
        d.Place = 2;
        d.TimeSeconds = 10;
    });
    manager->RegisterChallenge(*challenge);
    race = WonStreetRace();
    // Checkpoints are matched against this transform, which is how the test tells the player's car
    // from the opponent's.
    race->playerCarTransform = player;

    // The position must be set before RaceStarted, because starting outside the wanted place is
    // part of the condition.
    race->playerPosition = 4;
    RaceEvents::RaceStarted();
    race->raceTimeSeconds = 6.0f;
    race->playerPosition = 2;
    // Time and position would both qualify at this moment, so the value staying at 0 comes from
    // the transform alone.
    RaceEvents::CheckPointPassed(opponent, 1);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 0.0f) << "another car's checkpoint";
    RaceEvents::CheckPointPassed(player, 1);
    // After the count at 6 seconds, the same race goes on through places 3 and 1, and the value
    // has to stay at 1.
    race->playerPosition = 3;
    RaceEvents::CheckPointPassed(player, 2);
    race->playerPosition = 1;
    RaceEvents::CheckPointPassed(player, 3);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 1.0f);

    // Next race: past the seconds, then a start already in the place asked for.
    race->playerPosition = 4;
    RaceEvents::RaceStarted();
    // Half a second past the limit of 10, so reaching place 2 from place 4 comes too late.
    race->raceTimeSeconds = 10.5f;
    race->playerPosition = 2;
    RaceEvents::CheckPointPassed(player, 1);
    // Already second at the start, so the checkpoint at 3 seconds is no gain in place even though
    // it is in time.
    race->playerPosition = 2;
    RaceEvents::RaceStarted();
    race->raceTimeSeconds = 3.0f;
    RaceEvents::CheckPointPassed(player, 1);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 1.0f);

    // Starts third and moves up to second with the race time still at 3 seconds, which supplies
    // the second count and meets the target.
    race->playerPosition = 3;
    RaceEvents::RaceStarted();
    race->playerPosition = 2;
    RaceEvents::CheckPointPassed(player, 1);
    EXPECT_EQ(challenge->ChallengeState(), ChallengeState::ReadyToComplete);
}

// Progress goes up by one per clean race, not per shift, and one challenge is kept through all the
// races so the expected values are running totals.
TEST_F(World, APerfectShiftOnlyRaceNeedsShiftsAndNoOtherQuality) {
    auto challenge = MakeChallenge<PerfectShiftOnlyRaceChallenge>(2.0f);
    manager->RegisterChallenge(*challenge);
    race = WonStreetRace();
    struct Race {
        std::vector<int> shifts;
        float value;
    };
    // A race with no shifts earns nothing, and one Good among Perfect shifts spoils its race. Two
    // Perfect shifts then bring the total to 1 and a single one brings it to 2, which also shows
    // that the earlier Good does not carry over into later races.
    for (const Race& r : {Race{{}, 0.0f}, Race{{Perfect, Good, Perfect}, 0.0f},
                          Race{{Perfect, Perfect}, 1.0f}, Race{{Perfect}, 2.0f}}) {
        RaceEvents::RaceStarted();
        for (const int quality : r.shifts) {
            RaceEvents::DragShiftQuality(quality);
        }
        RaceEvents::RaceEnd();
        EXPECT_FLOAT_EQ(challenge->CurrentValue(), r.value) << r.shifts.size() << " shifts";
    }
}

// Sums the positive CASH changes: 400 is added, the loss of 300 is ignored instead of giving 100,
// and the 500 in GOLD belongs to another currency.
TEST_F(World, EveryCashRiseCountsAndSpendingNeverLowersIt) {
    auto challenge = MakeChallenge<WinCahshChallenge>(1000.0f);
    manager->RegisterChallenge(*challenge);
    Zentavo::Common::EventManager::CurrencyChange(LocalCurrencyType::CASH, 400.0);
    Zentavo::Common::EventManager::CurrencyChange(LocalCurrencyType::CASH, -300.0);
    Zentavo::Common::EventManager::CurrencyChange(LocalCurrencyType::GOLD, 500.0);
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 400.0f);
    Zentavo::Common::EventManager::CurrencyChange(LocalCurrencyType::CASH, 25000.0);
    // 400 plus 25000 is kept in full, so progress is not cut off at the target of 1000.
    EXPECT_FLOAT_EQ(challenge->CurrentValue(), 25400.0f);
    EXPECT_EQ(challenge->ChallengeState(), ChallengeState::ReadyToComplete);
}

TEST_F(World, CarEventsCheckTheCarTheyName) {
    Zentavo::CarSystem::CarDatabase_SO* car =
        Zentavo::CarSystem::AllCarsDatabase_SO::Instance()->GetCarSOBYIndex(0);
    const RaceType carType = car->RaceType();
    auto anyUpgrade = MakeChallenge<UpgradeCarChallenge>(5.0f);
    auto engineDescription = std::make_unique<UpgradeCarChallenge>();
    engineDescription->TargetValue = 5.0f;
    engineDescription->FilterByCarUpgradeType = true;
    engineDescription->CarUpgradeType = Zentavo::Common::CarUpgradeType::ENGINE;
    engineDescription->FilterByRaceType = true;
    // Picks a race type that differs from the car's whatever the first car is: DRAG for a DRIFT
    // car, DRIFT for anything else. The upgrade type does match, so the race type alone must block
    // the count.
    engineDescription->RaceType = carType == RaceType::DRIFT ? RaceType::DRAG : RaceType::DRIFT;
    // The move gives up the description, so its fields have to be filled in before this point.
    auto engineOfOtherType = Wrap(std::move(engineDescription));
    auto unlock = MakeChallenge<UnlockCarChallenge>(1.0f);
    manager->RegisterChallenge(*anyUpgrade);
    manager->RegisterChallenge(*engineOfOtherType);
    manager->RegisterChallenge(*unlock);

    // Two upgrades of different parts bring the unfiltered challenge to 2, while the filtered one
    // stays at 0 even for ENGINE.
    Zentavo::CarSystem::EventManager::CarUpgraded(car, Zentavo::Common::CarUpgradeType::ENGINE);
    Zentavo::CarSystem::EventManager::CarUpgraded(car, Zentavo::Common::CarUpgradeType::TIRES);
    Zentavo::CarSystem::EventManager::UnlockCar(car);
    EXPECT_FLOAT_EQ(anyUpgrade->CurrentValue(), 2.0f);
    EXPECT_FLOAT_EQ(engineOfOtherType->CurrentValue(), 0.0f);
    EXPECT_EQ(unlock->ChallengeState(), ChallengeState::ReadyToComplete);

    const auto parts = Zentavo::CarSystem::AllPerformanceParts_SO::Instance()->AllParts().ToVector();
    // Stops the test here if there are no parts, since calling front on an empty vector is
    // undefined.
    ASSERT_FALSE(parts.empty());
    Zentavo::CarSystem::PerformancePart* part = parts.front();
    auto rarityDescription = std::make_unique<ApplyPerformancePartChallenge>();
    rarityDescription->TargetValue = 1.0f;
    // Copied from the part installed below, so the match holds whichever part comes first in the
    // list.
    rarityDescription->Rarity = part->Rarity();
    auto sameRarity = Wrap(std::move(rarityDescription));
    manager->RegisterChallenge(*sameRarity);
    // An install event without a part has no rarity to compare, so it must leave the progress at
    // 0. The same event with the part then completes the challenge.
    Zentavo::CarSystem::EventManager::PerformancePartInstalled(car, Zentavo::Common::CarUpgradeType::ENGINE,
                                                               0, nullptr);
    EXPECT_FLOAT_EQ(sameRarity->CurrentValue(), 0.0f);
    Zentavo::CarSystem::EventManager::PerformancePartInstalled(car, Zentavo::Common::CarUpgradeType::ENGINE,
                                                               0, part);
    EXPECT_EQ(sameRarity->ChallengeState(), ChallengeState::ReadyToComplete);
}

} // namespace
} // namespace ChallengeTest
