/*
 * Guards the numbers and names of the shared enumerations, which stored data depends on.
 * ExpectMembers does the bulk of the work: it walks a literal table and checks each member by
 * position, by name and by number, so a renamed, renumbered, added or dropped member fails. The
 * remaining tests cover what the tables cannot: ranking, numbers that belong to no member, and the
 * conversions between text and members. When an enumeration changes, its table here has to change
 * with it, and data stored under the old values has to be considered.
 */
#include "game/foundation/common/SharedEnums.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Zentavo::Common;
using Zentavo::StoreSystem::CardType;

using Members = std::vector<std::pair<std::string, int>>;

// The stored format fixes every member's name and value; members listed in ascending value order.
template <class E> void ExpectMembers(const Members& expected) {
    // The enumeration's own name is not available here, so the first member's name labels a
    // failure. This reads element 0 before the count is checked, so E needs at least one member.
    SCOPED_TRACE(std::string(EnumName(EnumValues<E>()[0])));
    // Stops on a mismatch because the loop indexes values by the table's size. A fatal assertion
    // returns from this helper alone, so the calling test still goes on to its next enumeration.
    ASSERT_EQ(EnumCount<E>(), expected.size());
    const auto values = EnumValues<E>();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, value] = expected[i];
        SCOPED_TRACE(name);
        // Compares by position, which works because EnumValues and the table both run in ascending
        // value order; a row out of order fails even if its name and number are right.
        EXPECT_EQ(EnumToInt(values[i]), value);
        const auto byName = EnumFromName<E>(name);
        // Must be fatal, since the next check dereferences the optional.
        ASSERT_TRUE(byName.has_value());
        EXPECT_EQ(EnumToInt(*byName), value);
        // Completes the round trip: for {"DRAG", 1} the name leads to 1 and the number 1 leads
        // back to "DRAG".
        const auto byInt = EnumFromInt<E>(value);
        ASSERT_TRUE(byInt.has_value());
        EXPECT_EQ(EnumName(*byInt), name);
    }
}

TEST(SharedEnums, CarsAndRacesKeepTheirStoredValues) {
    ExpectMembers<RaceType>({{"DRIFT", 0}, {"DRAG", 1}, {"STREET", 2}});
    // The letters run backwards against the numbers: E is 0 and A is 4.
    ExpectMembers<CarClass>({{"E", 0}, {"D", 1}, {"C", 2}, {"B", 3}, {"A", 4}});
    ExpectMembers<CarStatType>({{"TopSpeed", 0}, {"Acceleration", 1}, {"Handling", 2}, {"Nitro", 3}});
    ExpectMembers<CarUpgradeType>(
        {{"ENGINE", 0}, {"GEARBOX", 1}, {"TURBO", 2}, {"NITRO", 3}, {"WEIGHT", 4}, {"TIRES", 5}});
    // DRIFT, DRAG and STREET carry the same numbers as in RaceType; the two further modes follow
    // from 3 on.
    ExpectMembers<VehicleMode>(
        {{"DRIFT", 0}, {"DRAG", 1}, {"STREET", 2}, {"STREET_DRIFT", 3}, {"DRIFT_STRAIGHT", 4}});
    ExpectMembers<CarControlType>({{"AUTO_GAS", 0}, {"MANUEL", 1}});
    ExpectMembers<GearShiftingType>({{"AUTO", 0}, {"MANUEL", 1}});
    ExpectMembers<GearShift>({{"UP", 0}, {"DOWN", 1}});
    ExpectMembers<ShiftQuality>({{"PERFECT", 0}, {"GOOD", 1}, {"BAD", 2}});
    ExpectMembers<CheckPointType>({{"DRIFT_FORCE", 0}, {"STANDARD_CHECKPOINT", 1}});
    ExpectMembers<CarPlayerType>({{"PLAYER", 0}, {"AI", 1}, {"MULTIPLAYER_PLAYER", 2}});
    ExpectMembers<Difficulty>({{"EASY", 0}, {"NORMAL", 1}, {"HARD", 2}, {"EXTREME", 3}, {"LOCKED", 4}});
    // NONE comes last here, with value 2, whereas in Music and Ambiance it is 0. A stored 0
    // therefore reads as CurrentCarMeets, not as NONE.
    ExpectMembers<RequirementMetState>({{"CurrentCarMeets", 0}, {"AnotherUserCarMeets", 1}, {"NONE", 2}});
    ExpectMembers<CardUnlockStatus>({{"LOCKED", 0}, {"LOCKED_BUT_UNLOCKABLE", 1}, {"UNLOCKED", 2}});
    ExpectMembers<StarUpStatus>({{"STARUP_READY", 0}, {"STARUP_NOT_READY", 1}, {"MAX_OUT", 2}});
    ExpectMembers<LockStatus>({{"Locked", 0}, {"Unlocked", 1}});
    ExpectMembers<Rarity>({{"Common", 0}, {"Rare", 1}, {"Epic", 2}, {"Legendary", 3}});
    ExpectMembers<CustomizationType>({{"BodyColor", 0},
                                      {"Caliper", 1},
                                      {"Window", 2},
                                      {"Decal", 3},
                                      {"RimColor", 4},
                                      {"Rim", 5},
                                      {"Neon", 6},
                                      {"Spoiler", 7},
                                      {"Camber", 8}});
    ExpectMembers<ColorMaterialType>({{"METALLIC", 0}, {"GRADIENT", 1}, {"MATTE", 2}});
}

TEST(SharedEnums, EconomyAndProgressionKeepTheirStoredValues) {
    ExpectMembers<LocalCurrencyType>({{"CASH", 0}, {"GOLD", 1}, {"TICKET", 2}, {"FUEL", 3}});
    ExpectMembers<CurrencyCategory>(
        {{"LocalCurrency", 0}, {"AdCurrency", 1}, {"InAppCurrency", 2}, {"SelfControlled", 3}});
    ExpectMembers<PriceRatio>(
        {{"Normal", 0}, {"VeryCheap", 1}, {"Cheap", 2}, {"Expensive", 3}, {"VeryExpensive", 4}});
    ExpectMembers<RewardType>({{"CardReward", 0}, {"PackReward", 1}, {"SeasonPassPremium", 2}});
    ExpectMembers<CardType>({{"CAR", 0},
                             {"PERFORMANCE_PART", 1},
                             {"CUSTOMIZATION_ITEM", 2},
                             {"LOCAL_CURRENCY", 3},
                             {"VIRTUAL_CARD", 4}});
    ExpectMembers<ChallengeState>({{"InProgress", 0}, {"ReadyToComplete", 1}, {"Completed", 2}});
    // Numbering starts at 1, so here position and value differ by one and 0 names no member.
    ExpectMembers<ChallengeMetaDataType>({{"DriftXMeters", 1},
                                          {"UpgradeCar", 2},
                                          {"FinishWithOutDamage", 3},
                                          {"DragPerfectShift", 4},
                                          {"BuyCustomizationItem", 5},
                                          {"FinishXPlace", 6},
                                          {"SpeedWithCar", 7},
                                          {"FinishUnderXSeconds", 8},
                                          {"BeatBoss", 9},
                                          {"WinXRaceWithCar", 10},
                                          {"WinXRaceInARow", 11},
                                          {"ApplyPerformancePart", 12},
                                          {"ReachXPlace", 13},
                                          {"UseNitro", 14},
                                          {"WinCash", 15},
                                          {"FinishCategoryRace", 16},
                                          {"HitRacers", 17},
                                          {"UnlockCar", 18},
                                          {"PerfectShiftOnly", 19}});
}

TEST(SharedEnums, TimeKeepsItsStoredValues) {
    ExpectMembers<UnbiasedTimerStatus>(
        {{"NOT_STARTED", 0}, {"IN_PROG", 1}, {"COMPLETED_NOT_SHOWN", 2}, {"USER_HAS_SEEN", 3}});
    ExpectMembers<UnbiasedTimerSaveNames>(
        {{"NONE", 0}, {"DAILY_PACKS", 1}, {"PREMIUM_PACKS", 2}, {"OFFERS", 3}});
    ExpectMembers<InfiniteUnbiasedTimerType>({{"NORMAL", 0}, {"DAILY", 1}, {"WEEKLY", 2}});
    ExpectMembers<TimeUnit>({{"Milliseconds", 0}, {"Seconds", 1}, {"Minutes", 2}, {"Hours", 3}, {"Days", 4}});
}

TEST(SharedEnums, ApplicationAndServicesKeepTheirStoredValues) {
    // Values run without a gap from 0 to 18, then jump to 1000 for Dummy. A new scene must take an
    // unused number; inserting one in the middle would shift the scenes after it and change what
    // stored numbers mean.
    ExpectMembers<SceneNames>({{"Main_Menu", 0},
                               {"Map_3D", 1},
                               {"Store", 2},
                               {"DriftTrack_D", 3},
                               {"Test2", 4},
                               {"DragScene", 5},
                               {"AmalfiStreet_Base", 6},
                               {"FirstScene", 7},
                               {"Garage", 8},
                               {"Map_3D_Additive", 9},
                               {"AmalfiDrift_Base", 10},
                               {"RaceTrack_D", 11},
                               {"CarShowRoom", 12},
                               {"Racing_Base", 13},
                               {"CarUnlockScene", 14},
                               {"StoreCarListScene", 15},
                               {"RaceTrack_C", 16},
                               {"DriftTrack_C", 17},
                               {"RaceTrack_B", 18},
                               {"Dummy", 1000}});
    ExpectMembers<QualitySettings>({{"LOW", 0}, {"MEDIUM", 1}, {"HIGH", 2}, {"ADVANCED", 3}});
    // These values are spaced apart, so a number between two members, such as 85, is not valid
    // even though it lies inside the range.
    ExpectMembers<ResolutionRatio>(
        {{"Very_Low", 80}, {"Low", 90}, {"Medium", 95}, {"High", 100}, {"Best", 1000}});
    ExpectMembers<Music>({{"NONE", 0}, {"MainMenu", 1}, {"Racing", 2}});
    ExpectMembers<Ambiance>({{"NONE", 0},
                             {"MainMenu", 1},
                             {"E_Class", 2},
                             {"D_Class", 3},
                             {"C_Class", 4},
                             {"B_Class", 5},
                             {"A_Class", 6}});
    ExpectMembers<ConsentState>({{"Unknown", 0}, {"Approved", 1}, {"NotApproved", 2}});
    ExpectMembers<ConsentEUState>({{"Unknown", 0}, {"EU", 1}, {"NonEU", 2}});
    ExpectMembers<RewardedType>({{"CHANGE_THIS", 0}});
}

TEST(SharedEnums, CarClassRanksAFirstButIteratesFromE) {
    static_assert(EnumCount<CarClass>() == 5);
    // The comparison operators follow the stored numbers, so the better class is the greater one:
    // A (4) > B (3), and E (0) < D (1). Iterating from front to back therefore climbs from E to A.
    EXPECT_GT(CarClass::A, CarClass::B);
    EXPECT_LT(CarClass::E, CarClass::D);
    EXPECT_EQ(EnumValues<CarClass>().front(), CarClass::E);
    EXPECT_EQ(EnumValues<CarClass>().back(), CarClass::A);
}

TEST(SharedEnums, StoredNumbersOutsideTheEnumerationAreRejected) {
    // The first checks sit just outside each contiguous range: RaceType holds 0 to 2, so -1 and 3
    // are the nearest misses.
    EXPECT_FALSE(EnumFromInt<RaceType>(-1));
    EXPECT_FALSE(EnumFromInt<RaceType>(3));
    EXPECT_FALSE(EnumFromInt<CarClass>(5));
    EXPECT_FALSE(EnumFromInt<LocalCurrencyType>(4));
    // This enumeration begins at 1 and ends at 19, so both 0 and 20 must fail; a check that tested
    // the upper bound alone would let 0 through.
    EXPECT_FALSE(EnumFromInt<ChallengeMetaDataType>(0));
    EXPECT_FALSE(EnumFromInt<ChallengeMetaDataType>(20));
    // Both 19 and 999 lie in the gap between the last ordinary scene and Dummy. Testing against
    // the smallest and largest value would accept them, so membership has to be checked value by
    // value.
    EXPECT_FALSE(EnumFromInt<SceneNames>(19));
    EXPECT_FALSE(EnumFromInt<SceneNames>(999));
    EXPECT_FALSE(EnumFromInt<ResolutionRatio>(0));
    EXPECT_FALSE(EnumFromInt<ResolutionRatio>(85));
    EXPECT_FALSE(EnumFromInt<QualitySettings>(7));
    // A stored 64-bit number whose low 32 bits name a member must not wrap onto it.
    EXPECT_FALSE(EnumFromInt<RaceType>((1LL << 32) + 1));
    // A cast can produce a value that names no member, and IsDefined is how callers can tell.
    EXPECT_FALSE(IsDefined(static_cast<QualitySettings>(7)));
    EXPECT_TRUE(IsDefined(QualitySettings::ADVANCED));
}

TEST(SharedEnums, TextConversions) {
    // For a value without a member the two functions differ: EnumToString falls back to the
    // number, while EnumName returns an empty text.
    EXPECT_EQ(EnumToString(static_cast<Difficulty>(9)), "9");
    EXPECT_EQ(EnumName(static_cast<Difficulty>(9)), "");
    EXPECT_EQ(EnumToString(Difficulty::HARD), "HARD");

    // Name lookup is case-sensitive unless the second argument is true.
    EXPECT_FALSE(EnumFromName<RaceType>("drift"));
    EXPECT_EQ(EnumFromName<RaceType>("drift", true), RaceType::DRIFT);
    EXPECT_FALSE(EnumFromName<RaceType>(""));

    struct Case {
        std::string text;
        std::optional<LocalCurrencyType> expected;
    };
    // The text may be an exact member name or a whole number with an optional sign, and the number
    // must belong to a member: "+3" gives FUEL, while "4" parses but lies past the last value.
    // "1x" fails because the entire text has to be consumed, and the twenty-digit number fails
    // because it does not fit in 64 bits.
    const std::vector<Case> cases = {
        {"GOLD", LocalCurrencyType::GOLD},
        {"2", LocalCurrencyType::TICKET},
        {"+3", LocalCurrencyType::FUEL},
        {"0", LocalCurrencyType::CASH},
        {"4", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1x", std::nullopt},
        {"gold", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnumFromText<LocalCurrencyType>(c.text), c.expected);
    }
}

TEST(SharedConstants, Values) {
    EXPECT_EQ(FuelCurrencyControllerInterval, 900);
    EXPECT_EQ(MaxFuelAmount, 10);
    EXPECT_EQ(OrbitalCameraName, "OrbitalCamera");
}

} // namespace
