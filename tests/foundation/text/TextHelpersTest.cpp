/*
 * Pins down the results of the small helpers for text, numbers, arrays, Base64, name ordering and
 * translations. Most tests run a table of inputs and expected results through one or two helpers,
 * with SCOPED_TRACE naming the row that failed. The random seed and translation tests also depend
 * on global state (the online time, the clock, the loaded languages), which their fixtures set up
 * and clear again.
 */
#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/localization/Localization.h"
#include "engine/random/Random.h"
#include "engine/render/Shader.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/foundation/text/AlphanumComparatorFast.h"
#include "game/foundation/text/ArrayHelper.h"
#include "game/foundation/text/BaseEncodeDecode.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/text/MathHelper.h"
#include "game/foundation/text/RandomHelper.h"
#include "game/foundation/text/StringHelper.h"
#include "game/foundation/text/StringParameter.h"
#include "game/foundation/time/OnlineTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Zentavo::Common;
using Zentavo::Helper::AlphanumComparatorFast;
using Zentavo::Helper::ArrayHelper;
using Zentavo::Helper::BaseEncodeDecode;

namespace {

// Only amounts from zero up get separators; negative ones are printed plainly, so -1500 stays
// "-1500". The smallest 64-bit value is in the table because it has no positive counterpart, so it
// cannot be formatted by flipping its sign.
TEST(StringHelperTest, WholeAmountsAreGroupedByThousands) {
    struct Case {
        std::int64_t amount;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1005, "1,005"},
        {1050, "1,050"},
        {12345, "12,345"},
        {100100, "100,100"},
        {1234567, "1,234,567"},
        {-1500, "-1500"},
        {2147483647, "2,147,483,647"},
        {5'000'000'000, "5,000,000,000"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Both helpers must give the same text, so the rows are checked against each of them.
        EXPECT_EQ(StringHelper::Score(c.amount), c.text);
        EXPECT_EQ(CurrencyStringConverter::ToCurrency(c.amount), c.text);
    }
    // A plain int must be formatted like the 64-bit amounts in the table.
    EXPECT_EQ(StringHelper::Score(12345), "12,345");
}

// Decimals are cut, not rounded, so 0.999 becomes "0.99". They are left out when the amount is
// whole or when nothing is left after cutting, as with 0.005. Negative amounts lose their
// fraction, and NaN is shown as "0".
TEST(StringHelperTest, FractionalAmountsShowTheirFirstTwoDecimals) {
    struct Case {
        double amount;
        std::string text;
    };
    // The row 0.29 guards against plain cutting: 0.29 * 100 is 28.999999999999996 in a double,
    // which would come out as "0.28".
    const std::vector<Case> cases = {
        {2000.0, "2,000"},   {1234.5, "1,234.50"},
        {999.25, "999.25"},  {3.0625, "3.06"},
        {-1234.5, "-1234"},  {0.29, "0.29"},
        {1.1, "1.10"},       {0.999, "0.99"},
        {0.005, "0"},        {10'000'000'000.57, "10,000,000,000.57"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringHelper::Score(c.amount), c.text);
        EXPECT_EQ(CurrencyStringConverter::ToCurrency(c.amount), c.text);
    }
    // Widened to a double, 0.29f is about 0.28999999, so a float needs the same care before its
    // decimals are cut.
    EXPECT_EQ(StringHelper::Score(0.29f), "0.29");
    EXPECT_EQ(StringHelper::Score(1234.5f), "1,234.50");
    EXPECT_EQ(CurrencyStringConverter::ToCurrencyWithIcon(7.07f, 0), "<sprite=1>7.07");
}

// The second argument picks the currency, and it is not the sprite number: 0 gives sprite 1, 1
// gives sprite 0, 2 gives the word "Ticket" and 3 gives sprite 2. Anything outside 0 to 3 throws.
TEST(CurrencyStringConverterTest, TheIconGoesRightBeforeTheAmount) {
    EXPECT_EQ(CurrencyStringConverter::ToCurrencyWithIcon(12500, 0), "<sprite=1>12,500");
    EXPECT_EQ(CurrencyStringConverter::ToCurrencyWithIcon(3, 2), "Ticket3");
    EXPECT_EQ(CurrencyStringConverter::ToCurrencyWithIcon(2.5, 1), "<sprite=0>2.50");
    EXPECT_EQ(CurrencyStringConverter::ToCurrencyWithIcon(10, 3), "<sprite=2>10");
    EXPECT_EQ(CurrencyStringConverter::Icon(LocalCurrencyType::GOLD),
              CurrencyStringConverter::GoldCurrency());
    EXPECT_THROW(CurrencyStringConverter::ToCurrencyWithIcon(1, 4), std::out_of_range);
    EXPECT_THROW(CurrencyStringConverter::ToCurrencyWithIcon(1.0, -1), std::out_of_range);
}

TEST(StringHelperTest, PaddedNumbers) {
    struct Case {
        int value;
        std::string twoDigits;
        std::string threeDigits;
    };
    // The two helpers differ outside their range. The two-digit one gives "00" for -1 and for the
    // values above 100, while the three-digit one falls back to the plain number, as in "-1" and
    // "250".
    const std::vector<Case> cases = {
        {0, "00", "000"},    {7, "07", "007"},   {65 / 60, "01", "001"}, {99, "99", "099"},
        {100, "100", "100"}, {101, "00", "101"}, {250, "00", "250"},     {-1, "00", "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(StringHelper::NumberDoubleDigit(c.value), c.twoDigits);
        EXPECT_EQ(StringHelper::GetCached3Digits(c.value), c.threeDigits);
    }
}

TEST(StringHelperTest, TwoDecimalsRoundAsFloatsWithTiesToEven) {
    // 0.125 is 12.5 hundredths, and the tie goes to the even 12. The result is a float widened to
    // a double, so it is compared with 0.12f; the double 0.12 is a slightly different number.
    EXPECT_EQ(StringHelper::Get2DecimalNumber(0.125), static_cast<double>(0.12f));
    EXPECT_EQ(StringHelper::Get2DecimalNumber(0.135), static_cast<double>(0.14f));
    EXPECT_EQ(StringHelper::Get2DecimalNumber(1.005), 1.0);
    EXPECT_EQ(StringHelper::Get2DecimalNumber(-2.5), -2.5);
}

// Up to 11 characters stay as they are. From 12 on, the name becomes its first 8 characters, three
// dots and its last 2.
TEST(StringHelperTest, NamesAreCountedAndCutByCharacters) {
    struct Case {
        std::string name;
        std::string shortened;
    };
    // "ŞükrüÇağlar" has 11 characters but 16 bytes in UTF-8. Counting bytes would shorten it, and
    // cutting by bytes could split a letter in two.
    const std::vector<Case> cases = {
        {"ABCDEFGHIJK", "ABCDEFGHIJK"},      {"ABCDEFGHIJKL", "ABCDEFGH...KL"},
        {"ABCDEFGHIJKLMN", "ABCDEFGH...MN"}, {"ŞükrüÇağlar", "ŞükrüÇağlar"},
        {"ŞükrüÇağlarÖz", "ŞükrüÇağ...Öz"},  {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringHelper::ShortenUsername(c.name), c.shortened);
    }
}

TEST(StringHelperTest, TitleCaseAndInsertion) {
    // Only the very first letter is raised and the rest is lowered, so later words start small:
    // "STREET RACE" gives "Street race". Letters outside ASCII have to follow the same rule.
    EXPECT_EQ(StringHelper::ToTitleCase(""), "");
    EXPECT_EQ(StringHelper::ToTitleCase("ANY"), "Any");
    EXPECT_EQ(StringHelper::ToTitleCase("STREET RACE"), "Street race");
    EXPECT_EQ(StringHelper::ToTitleCase("ÇOK GÜZEL"), "Çok güzel");
    EXPECT_EQ(StringHelper::ToTitleCase("éCOLE"), "École");
    EXPECT_EQ(StringHelper::ToTitleCase("ГОНКА"), "Гонка");

    // The position counts characters: in "çay", 1 is after the two bytes of "ç". The length itself
    // is allowed and appends; one more, or a negative position, throws.
    EXPECT_EQ(StringHelper::InsertString("abc", 1, U'X'), "aXbc");
    EXPECT_EQ(StringHelper::InsertString("çay", 1, U'ö'), "çöay");
    EXPECT_EQ(StringHelper::InsertString("çay", 3, U'!'), "çay!");
    EXPECT_THROW(StringHelper::InsertString("çay", 4, U'!'), std::out_of_range);
    EXPECT_THROW(StringHelper::InsertString("çay", -1, U'!'), std::out_of_range);

    EXPECT_EQ(StringHelper::CreateString(2.0f), "2");
    // As a double, 0.1f is 0.10000000149..., so the text has to be the shortest one that stands
    // for the float.
    EXPECT_EQ(StringHelper::CreateString(0.1f), "0.1");
    EXPECT_NE(StringHelper::DecalRight(), StringHelper::DecalLeft());
    EXPECT_EQ(engine::Shader::PropertyName(StringHelper::DecalRight()), "_DecalRight");
    // In C++ -3 % 2 is -1, so a check for a remainder of exactly 1 would miss negative odd
    // numbers.
    EXPECT_TRUE(StringHelper::IsOdd(-3));
    EXPECT_FALSE(StringHelper::IsOdd(0));
}

TEST(MathHelperTest, RoundingToSteps) {
    struct Case {
        int value;
        int step;
        int expected;
    };
    // A remainder of half a step goes down: 250 by 100 gives 200, and 251 gives 300. A step of 0
    // returns the value instead of dividing by it. INT_MIN divided by -1 does not fit an int, and
    // INT_MAX by 1000 would round up to 2147484000, so both must end within the range of int.
    const std::vector<Case> cases = {
        {250, 100, 200},
        {251, 100, 300},
        {150, 100, 100},
        {151, 100, 200},
        {-149, 100, -100},
        {0, 100, 0},
        {7, 5, 5},
        {8, 5, 10},
        {7, 0, 7},
        {INT_MIN, -1, INT_MIN},
        {INT_MAX, 1000, INT_MAX},
        {INT_MAX, 1, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " by " + std::to_string(c.step));
        EXPECT_EQ(MathHelper::GetIntRoundedToX(c.value, c.step), c.expected);
        // The rows with a step of 100 serve the fixed-step helper as well, so the two cannot drift
        // apart.
        if (c.step == 100) {
            EXPECT_EQ(MathHelper::GetIntRoundedTo100(c.value), c.expected);
        }
    }
}

TEST(MathHelperTest, RemapAndDecibels) {
    EXPECT_FLOAT_EQ(MathHelper::Remap(5, 0, 10, 0, 100), 50);
    // Values outside the source range are not clamped: 20 lies at twice the range 0 to 10, and 100
    // + 2 * (0 - 100) is -100.
    EXPECT_FLOAT_EQ(MathHelper::Remap(20, 0, 10, 100, 0), -100);
    // The logarithm of 0 is minus infinity, so silence has a floor of -144. Otherwise the value is
    // 20 * log10(x), which gives -20 for 0.1.
    EXPECT_FLOAT_EQ(MathHelper::LinearToDecibel(0), -144);
    EXPECT_FLOAT_EQ(MathHelper::LinearToDecibel(1), 0);
    EXPECT_FLOAT_EQ(MathHelper::LinearToDecibel(0.1f), -20);
    EXPECT_FLOAT_EQ(MathHelper::DecibelToLinear(-20), 0.1f);
}

// Fixes the date for the seed tests. The clock override is a member and so is already active when
// SetUp starts the online time. OnlineTime is one shared instance, so it is reset on both sides.
class RandomHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        OnlineTime::Instance().Reset();
        OnlineTime::Instance().SetServer({"", 123, std::chrono::milliseconds(3000)});
        OnlineTime::Instance().Init(difference);
    }
    void TearDown() override { OnlineTime::Instance().Reset(); }

    engine::TimeSpan difference;
    // Noon UTC on 31 January 2025, seen from a zone two hours ahead. It is declared before the
    // override that refers to it, so it also outlives that override.
    engine::ManualClock clock{engine::DateTime::FromUtc(2025, 1, 31, 12, 0, 0),
                              engine::TimeSpan::FromHours(2)};
    engine::ClockOverride useClock{clock};
};

// The seed works out as year * 360 + month * 30 + day. 31 January gives 30 + 31 = 61 and 1
// February gives 60 + 1 = 61, so these two days share a seed. The third time is 01:00 on 2
// February locally, which gives 62.
TEST_F(RandomHelperTest, TheDailySeedFollowsTheLocalDate) {
    EXPECT_EQ(RandomHelper::DailySeed(), 2025 * 360 + 61);
    clock.SetNowUtc(engine::DateTime::FromUtc(2025, 2, 1, 12, 0, 0));
    EXPECT_EQ(RandomHelper::DailySeed(), 2025 * 360 + 61);
    // 23:00 UTC is already the next day two hours east.
    clock.SetNowUtc(engine::DateTime::FromUtc(2025, 2, 1, 23, 0, 0));
    EXPECT_EQ(RandomHelper::DailySeed(), 2025 * 360 + 62);

    // Seeding twice on the same day must restart the same sequence, so the first value drawn is
    // equal both times.
    RandomHelper::SetRandomSeedToDaily();
    const float first = engine::Random::value();
    RandomHelper::SetRandomSeedToDaily();
    EXPECT_EQ(engine::Random::value(), first);
    // The number is used as the seed unchanged: InitState with the same sum, 1516, has to lead to
    // the same draw.
    RandomHelper::SetRandomSeedForDriverName(2 * 123 + 3 * 12 + 1 * 1234);
    const int driver = engine::Random::Range(0, 1000);
    engine::Random::InitState(2 * 123 + 3 * 12 + 1 * 1234);
    EXPECT_EQ(engine::Random::Range(0, 1000), driver);
}

// The source is left as it was and a new array is returned. Added places hold the empty value of
// the type: false, 0 or null. A negative size throws.
TEST(ArrayHelperTest, ResizingKeepsWhatFits) {
    const std::vector<bool> claimed = {true, false, true};
    EXPECT_EQ(ArrayHelper::ResizeArray(claimed, 5), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(ArrayHelper::ResizeArray(claimed, 2), (std::vector<bool>{true, false}));
    EXPECT_TRUE(ArrayHelper::ResizeArray(claimed, 0).empty());
    EXPECT_THROW(ArrayHelper::ResizeArray(claimed, -1), std::length_error);

    const std::vector<std::vector<int>> grid = {{1, 2, 3}, {4, 5, 6}};
    // The sizes are rows, then columns. Going from 2 by 3 to 3 by 2 cuts the third column and adds
    // a row of zeros.
    EXPECT_EQ(ArrayHelper::ResizeArray(grid, 3, 2), (std::vector<std::vector<int>>{{1, 2}, {4, 5}, {0, 0}}));

    const std::vector<std::shared_ptr<int>> objects = {std::make_shared<int>(7)};
    const auto grown = ArrayHelper::ResizeArray(objects, 2);
    // The pointer is copied, not the object behind it, so both arrays share the same int.
    EXPECT_EQ(grown[0], objects[0]);
    EXPECT_EQ(grown[1], nullptr);
}

TEST(BaseEncodeDecodeTest, RoundTripsAndRejectsWhatIsNotBase64) {
    struct Case {
        std::string plain;
        std::string encoded;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"Şampiyon", "xZ5hbXBpeW9u"},
        {std::string("\0\xff", 2), "AP8="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoded);
        EXPECT_EQ(BaseEncodeDecode::Base64Encode(c.plain), c.encoded);
        EXPECT_EQ(BaseEncodeDecode::Base64Decode(c.encoded), c.plain);
    }
    // Spaces and line breaks are skipped wherever they stand, before the length and the padding
    // are checked.
    EXPECT_EQ(BaseEncodeDecode::Base64Decode(" Zm9v\r\nYg== "), "foob");
    // Each text breaks a rule: a length that is not a multiple of four, a character outside the
    // alphabet, padding in the middle, padding without data, or too much of it.
    for (const std::string bad : {"Zm9", "Zm9v!A==", "Z=9v", "====", "Zg=", "Zg===", "Zm9vY==="}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(BaseEncodeDecode::Base64Decode(bad), BaseEncodeDecode::FormatError);
    }
}

TEST(AlphanumComparatorFastTest, NumbersInNamesCompareByValue) {
    struct Case {
        std::string x;
        std::string y;
        int sign;
    };
    // Runs of digits compare as numbers, so "car2" comes before "car10". The row with 20 and 21
    // digits is too large for 64 bits, so the digits cannot simply be parsed into an integer.
    // "car02" and "car2" have equal values, but the leading zero puts the first one later, so
    // different names do not count as equal.
    const std::vector<Case> cases = {
        {"car2", "car10", -1},
        {"a", "ab", -1},
        {"car10", "car10", 0},
        {"car02", "car2", 1},
        {"x10y", "x9z", 1},
        {"track 3 b", "track 3 a", 1},
        {"v99999999999999999999", "v100000000000000000000", -1},
        {"10", "9", 1},
        {"çar2", "çar10", -1},
        {"", "a", -1},
    };
    const AlphanumComparatorFast comparer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x + " / " + c.y);
        const int result = comparer.Compare(c.x, c.y);
        // Reduces the result to -1, 0 or 1, since only its sign matters and not its size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        const int reversed = comparer.Compare(c.y, c.x);
        // Swapping the arguments must flip the sign. std::sort needs such a consistent order, and
        // its behaviour is undefined without one.
        EXPECT_EQ((reversed > 0) - (reversed < 0), -c.sign);
    }
    const std::string some = "a";
    // The overload for pointers treats a missing name as equal to any other instead of reading
    // through null.
    EXPECT_EQ(comparer.Compare(nullptr, &some), 0);

    std::vector<std::string> names = {"car10", "car2", "car1", "ab", "a"};
    std::sort(names.begin(), names.end(), comparer);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "ab", "car1", "car2", "car10"}));
}

// A language of the test's own, in a memory store so the player's data is never touched.
class TranslatedTextTest : public ::testing::Test {
protected:
    // The order of adding sets the index: English is 0 and Hebrew is 1. The texts hold
    // placeholders in braces and a Hebrew line with a number for the tests below.
    void SetUp() override {
        engine::Localization::Clear();
        engine::Language english{"English",
                                 "en",
                                 false,
                                 true,
                                 {{"ANY", "ANY"},
                                  {"REQUIREMENT/VP", "At least {X} VP"},
                                  {"CHALLENGES/WIN", "Win {Number} races with {CarClass} cars"}}};
        engine::Language hebrew{"Hebrew", "he", true, true, {{"ANY", "כל"}, {"LAPS", "סיבוב 12"}}};
        engine::Localization::AddLanguage(english);
        engine::Localization::AddLanguage(hebrew);
    }
    void TearDown() override { engine::Localization::Clear(); }

    // As a member it is in place before SetUp adds the languages, and it stays until after
    // TearDown.
    engine::PlayerPrefs::ScopedStore store{std::make_unique<engine::MemoryKeyValueStore>()};
};

TEST_F(TranslatedTextTest, TranslationsWithParameters) {
    EXPECT_EQ(LocalizationHelper::GetTranslation("ANY"), "ANY");
    EXPECT_EQ(StringHelper::ToTitleCase(LocalizationHelper::GetTranslation("ANY")), "Any");
    // An unknown key comes back as its own text, so callers that must know the difference have to
    // ask ExistKey.
    EXPECT_EQ(LocalizationHelper::GetTranslation("MISSING_KEY"), "MISSING_KEY");
    EXPECT_TRUE(LocalizationHelper::ExistKey("ANY"));
    EXPECT_FALSE(LocalizationHelper::ExistKey("MISSING_KEY"));
    EXPECT_EQ(LocalizationHelper::GetTranslation("REQUIREMENT/VP", {{"X", "350"}}), "At least 350 VP");
    // A value that begins with "@" is itself looked up as a key, so "@ANY" becomes the translation
    // of ANY before it is put in.
    EXPECT_EQ(LocalizationHelper::GetTranslation("CHALLENGES/WIN", {{"Number", "3"}, {"CarClass", "@ANY"}}),
              "Win 3 races with ANY cars");

    EXPECT_EQ(StringParameter::ReplaceByStringParameters("You need {X} more", {{"X", "<sprite=1>1,500"}}),
              "You need <sprite=1>1,500 more");
    // A name given twice is refused, rather than letting the first or the last value win.
    EXPECT_THROW(StringParameter::ReplaceByStringParameters("{X}", {{"X", "1"}, {"X", "2"}}),
                 std::invalid_argument);
}

TEST_F(TranslatedTextTest, LanguagesAndRightToLeftText) {
    EXPECT_EQ(LocalizationHelper::LanguagesCount(), 2);
    EXPECT_EQ(LocalizationHelper::GetLanguageAt(1), "Hebrew");
    EXPECT_THROW(LocalizationHelper::GetLanguageAt(2), std::out_of_range);
    EXPECT_THROW(LocalizationHelper::GetLanguageAt(-1), std::out_of_range);

    LocalizationHelper::ChangeLanguage("Hebrew");
    // The stored text is in reading order. It is returned mirrored, so that drawing it from left
    // to right looks right on screen.
    EXPECT_EQ(LocalizationHelper::GetTranslation("ANY"), "לכ");
    // The number keeps its own order inside the mirrored line.
    EXPECT_EQ(LocalizationHelper::GetTranslation("LAPS"), "12 בוביס");
}

} // namespace
