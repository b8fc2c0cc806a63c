/*
 * Builds challenge descriptions, fills in their fields and checks the sentence each one produces.
 * The fixture replaces all localization with one small test language, so the expected texts rest
 * on the terms listed here and not on the game's translations. Each case holds a factory for its
 * challenge, and one loop makes the object, asks for its text and compares.
 */
#include "ChallengeTestWorld.h"

#include "game/economy/challenges/kinds/ApplyPerformancePartChallenge.h"
#include "game/economy/challenges/kinds/DriftXMetersChallenge.h"
#include "game/economy/challenges/kinds/FinishCategoryRaceChallenge.h"
#include "game/economy/challenges/kinds/ReachXPlaceRaceChallenge.h"
#include "game/economy/challenges/kinds/UnlockCarChallenge.h"
#include "game/economy/challenges/kinds/UpgradeCarChallenge.h"
#include "game/economy/challenges/kinds/UseNitroChallenge.h"

#include <functional>

namespace ChallengeTest {
namespace {

using namespace Zentavo::Managers;
using Zentavo::Common::CarClass;
using Zentavo::Common::ChallengeMetaData;
using Zentavo::Common::RaceType;

class Descriptions : public World {
protected:
    void SetUp() override {
        World::SetUp();
        // Localization is shared by the whole process, so languages left by earlier code are
        // dropped before the test one goes in.
        engine::Localization::Clear();
        engine::Language language;
        language.name = "Test";
        language.code = "tt";
        // Some terms change case on the way into a sentence: STREET comes out as Street and tires
        // as Tires, while the class text "any" stays small in the drift sentence and becomes Any
        // in the upgrade one. Car classes have no term here and appear as their letter.
        language.terms = {
            {"ANY", "any"},
            {"RACE_TYPE/STREET", "STREET"},
            {"TIRES", "tires"},
            {"RARITY/EPIC", "EPIC"},
            {"CHALLENGES/DRIFT_X_METERS", "Drift {Number} m: {CarClass} class, {RaceType} cars"},
            {"CHALLENGES/UPGRADE_CAR", "{Number}x {UpgradeType} on {CarClass}"},
            {"CHALLENGES/APPLY_PERFORMANCE_PART", "Fit a {Rarity} part"},
            {"CHALLENGES/FINISH_CATEGORY", "{Win}|{RaceCategory}|{CarClass}"},
            {"CHALLENGES/UNLOCK_CAR", "Unlock a car"},
            {"CHALLENGES/USE_NITRO", "Nitro for {TimeSeconds} s"},
            {"CHALLENGES/REACH_X_PLACE", "Reach {Number} in {TimeSeconds}"},
        };
        engine::Localization::AddLanguage(std::move(language));
        // The language is chosen by its name, not by its code. A fatal failure in SetUp makes
        // gtest skip the test body, so no text is compared against a missing language.
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage("Test"));
    }

    void TearDown() override {
        // Takes the test terms out again so that they cannot reach tests that run later in the
        // process.
        engine::Localization::Clear();
        World::TearDown();
    }
};

struct DescriptionCase {
    std::function<std::unique_ptr<ChallengeMetaData>()> make;
    std::string text;
};

// Returns a factory that makes a T, sets its target and then lets the set-up function change it.
// Callers must write T out, because it cannot be deduced from a lambda; once it is given, a lambda
// without captures converts to the function pointer.
template <class T>
std::function<std::unique_ptr<ChallengeMetaData>()> Describe(float target, void (*setUp)(T&)) {
    return [target, setUp]() -> std::unique_ptr<ChallengeMetaData> {
        auto description = std::make_unique<T>();
        description->TargetValue = target;
        setUp(*description);
        return description;
    };
}

TEST_F(Descriptions, FillTheirTextsFromTheirFields) {
    // Whole targets print without decimals, 300.0 as "300", while 12.5 keeps its fraction. A flag
    // such as ShouldWin prints as 1.
    const std::vector<DescriptionCase> cases{
        {Describe<DriftXMetersChallenge>(300.0f, [](DriftXMetersChallenge&) {}),
         "Drift 300 m: any class, Any cars"},
        {Describe<DriftXMetersChallenge>(350.0f,
                                         [](DriftXMetersChallenge& d) {
                                             // The flag switches the placeholder from the text for
                                             // any class to the class in the next field; the race
                                             // type below has its own flag and works the same way.
                                             d.FilterByCarClass = true;
                                             d.CarClass = CarClass::B;
                                             d.FilterByRaceType = true;
                                             d.RaceType = RaceType::STREET;
                                         }),
         "Drift 350 m: B class, Street cars"},
        {Describe<UpgradeCarChallenge>(4.0f,
                                       [](UpgradeCarChallenge& d) {
                                           d.FilterByCarClass = true;
                                           d.CarClass = CarClass::D;
                                           d.FilterByCarUpgradeType = true;
                                           d.CarUpgradeType = Zentavo::Common::CarUpgradeType::TIRES;
                                       }),
         "4x Tires on D"},
        {Describe<UpgradeCarChallenge>(4.0f, [](UpgradeCarChallenge&) {}), "4x Any on Any"},
        {Describe<ApplyPerformancePartChallenge>(
             1.0f, [](ApplyPerformancePartChallenge& d) { d.Rarity = Zentavo::Common::Rarity::Epic; }),
         "Fit a Epic part"},
        {Describe<FinishCategoryRaceChallenge>(1.0f,
                                               [](FinishCategoryRaceChallenge& d) { d.ShouldWin = true; }),
         "1|Any|any"},
        {Describe<UnlockCarChallenge>(1.0f, [](UnlockCarChallenge&) {}), "Unlock a car"},
        {Describe<UseNitroChallenge>(12.5f, [](UseNitroChallenge&) {}), "Nitro for 12.5 s"},
        {Describe<ReachXPlaceRaceChallenge>(1.0f,
                                            [](ReachXPlaceRaceChallenge& d) {
                                                // For this kind {Number} is filled from the place
                                                // and not from the target: the target is 1, yet the
                                                // text says "Reach 2 in 9".
                                                d.Place = 2;
                                                d.TimeSeconds = 9;
                                            }),
         "Reach 2 in 9"},
    };
    for (const DescriptionCase& c : cases) {
        EXPECT_EQ(c.make()->GetLocalizedDescription(), c.text);
    }
}

} // namespace
} // namespace ChallengeTest
