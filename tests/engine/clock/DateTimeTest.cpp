/*
 * Pins down the calendar, arithmetic and text formats of DateTime and TimeSpan. Both count ticks
 * of 100 nanoseconds, DateTime from the start of year 1 and TimeSpan as a signed length. Most
 * tests are tables: a value is written and read back, or a bad text has to give nullopt.
 * Arithmetic or conversions that leave the range must throw std::out_of_range, whereas parsing
 * reports failure through its empty result.
 */
#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct CalendarCase {
    int year, month, day, hour, minute, second, millisecond;
    // Ticks since 0001-01-01T00:00:00. A day is 864,000,000,000 of them, so 1900-01-01, which is
    // 693,595 days later, is 599,266,080,000,000,000.
    std::int64_t ticks;
};

class DateTimeCalendarTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(DateTimeCalendarTest, CalendarAndTicksAgree) {
    const auto& c = GetParam();
    const DateTime moment =
        DateTime::FromUtc(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(moment.Ticks(), c.ticks);
    EXPECT_EQ(moment.Year(), c.year);
    EXPECT_EQ(moment.Month(), c.month);
    EXPECT_EQ(moment.Day(), c.day);
    EXPECT_EQ(moment.Hour(), c.hour);
    EXPECT_EQ(moment.Minute(), c.minute);
    EXPECT_EQ(moment.Second(), c.second);
    EXPECT_EQ(moment.Millisecond(), c.millisecond);
}

// 2000-02-29 exists because 2000 is divisible by 400. The last case stops at millisecond 999,
// which still leaves 9,999 ticks before MaxTicks.
INSTANTIATE_TEST_SUITE_P(Moments, DateTimeCalendarTest,
                         ::testing::Values(CalendarCase{1, 1, 1, 0, 0, 0, 0, 0},
                                           CalendarCase{1900, 1, 1, 0, 0, 0, 0, 599'266'080'000'000'000LL},
                                           CalendarCase{1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks},
                                           CalendarCase{2000, 2, 29, 12, 0, 0, 0, 630'874'224'000'000'000LL},
                                           CalendarCase{2024, 3, 5, 7, 8, 9, 250, 638'452'192'892'500'000LL},
                                           CalendarCase{9999, 12, 31, 23, 59, 59, 999,
                                                        DateTime::MaxTicks - 9'999}));

TEST(DateTimeTest, ImpossibleMomentsAreRefused) {
    EXPECT_THROW(DateTime::FromUtc(2023, 2, 29), std::out_of_range);
    // 1900 is divisible by 100 but not by 400, so it has no February 29.
    EXPECT_THROW(DateTime::FromUtc(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromUtc(2024, 13, 1), std::out_of_range);
    // Hours run from 0 to 23; 24 is not taken as midnight of the next day.
    EXPECT_THROW(DateTime::FromUtc(2024, 1, 1, 24), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
    EXPECT_THROW(DateTime::FromTicks(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticStaysInRangeOrThrows) {
    const DateTime start = DateTime::FromUtc(2024, 12, 31, 23, 0);
    EXPECT_EQ(start + TimeSpan::FromHours(1.5), DateTime::FromUtc(2025, 1, 1, 0, 30));
    EXPECT_EQ((start - DateTime::FromUtc(2024, 12, 30, 23, 0)).TotalDays(), 1.0);
    // The smallest moment minus now is a large negative span, not an overflow.
    EXPECT_LT((DateTime::MinValue() - start).TotalSeconds(), 0.0);
    // TimeSpan with one argument takes ticks, so this is the smallest possible step below the
    // range.
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan(1), std::out_of_range);
    // This sum does not fit in 64 bits, so the range has to be checked before adding and not by
    // looking at the result.
    EXPECT_THROW(start + TimeSpan(LLONG_MAX), std::out_of_range);
    // LLONG_MIN has no positive counterpart in 64 bits, so subtraction can't simply negate the
    // span and add it.
    EXPECT_THROW(start - TimeSpan(LLONG_MIN), std::out_of_range);
}

TEST(DateTimeTest, NetworkTimeArithmetic) {
    // Seconds since 1900 plus a fraction of half a second, as a time server answers.
    const std::uint64_t milliseconds = 3'913'056'000ULL * 1000 + (2'147'483'648ULL * 1000) / 4'294'967'296ULL;
    // 3,913,056,000 seconds are 45,290 days, which lead from 1900-01-01 to 2024-01-01. The
    // fraction is 2^31 of 2^32, or 500 ms. The total is far below 2^53, so the cast to double
    // loses nothing.
    const DateTime moment =
        DateTime::FromUtc(1900, 1, 1) + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
    EXPECT_EQ(moment, DateTime::FromUtc(2024, 1, 1, 0, 0, 0, 500));
}

TEST(DateTimeTest, SystemClockConversionsRoundTrip) {
    const DateTime moment = DateTime::FromUtc(2031, 7, 4, 18, 30, 15, 125);
    EXPECT_EQ(DateTime::FromTimePoint(moment.ToTimePoint()), moment);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(moment.ToUnixMilliseconds()), moment);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).Ticks(), DateTime::UnixEpochTicks - 10'000);
    // One tick before the epoch rounds down to -1 ms. Truncating toward zero would give 0 and
    // place the moment after its true position.
    EXPECT_EQ(DateTime::FromTicks(DateTime::UnixEpochTicks - 1).ToUnixMilliseconds(), -1);
    EXPECT_THROW(static_cast<void>(DateTime::MinValue().ToTimePoint()), std::out_of_range);
}

struct IsoCase {
    DateTime moment;
    // Empty asks for UTC text ending in Z. A zero offset is a different case and is written as
    // +00:00.
    std::optional<TimeSpan> offset;
    std::string text;
};

class DateTimeIsoTest : public ::testing::TestWithParam<IsoCase> {};

// Whatever offset the text was written at, reading it must return the same UTC moment, since the
// offset changes only the digits shown.
TEST_P(DateTimeIsoTest, WritesAndReadsBack) {
    const auto& c = GetParam();
    const std::string written = c.offset ? c.moment.ToIsoString(*c.offset) : c.moment.ToIsoString();
    EXPECT_EQ(written, c.text);
    EXPECT_EQ(DateTime::ParseIso(written), c.moment);
}

const DateTime Sample = DateTime::FromUtc(2024, 3, 5, 7, 8, 9);

// The fraction drops its trailing zeros: 250 ms becomes .25 and one tick .0000001. An offset can
// carry the date along, as 23:30 on December 31 at +01:00 reads 00:30 on January 1. At -05:30,
// 07:08:09 reads 01:38:09.
INSTANTIATE_TEST_SUITE_P(
    Texts, DateTimeIsoTest,
    ::testing::Values(
        IsoCase{Sample, std::nullopt, "2024-03-05T07:08:09Z"},
        IsoCase{Sample + TimeSpan::FromMilliseconds(250), std::nullopt, "2024-03-05T07:08:09.25Z"},
        IsoCase{Sample + TimeSpan(1), std::nullopt, "2024-03-05T07:08:09.0000001Z"},
        IsoCase{Sample, TimeSpan(0, 2, 0, 0), "2024-03-05T09:08:09+02:00"},
        IsoCase{Sample, TimeSpan(0, -5, -30, 0), "2024-03-05T01:38:09-05:30"},
        IsoCase{Sample, TimeSpan(), "2024-03-05T07:08:09+00:00"},
        IsoCase{DateTime::FromUtc(2024, 12, 31, 23, 30), TimeSpan(0, 1, 0, 0), "2025-01-01T00:30:00+01:00"},
        IsoCase{DateTime::MinValue(), TimeSpan(0, 3, 0, 0), "0001-01-01T03:00:00+03:00"},
        IsoCase{DateTime::MaxValue(), std::nullopt, "9999-12-31T23:59:59.9999999Z"}));

// Five hours before the first moment has no date to write, so the text stops at the range's end
// and keeps its offset. Such text names another moment when read back, which is why these cases
// stand outside the round-trip table. Reading clamps too: midnight of the first day at +05:00
// would be five hours before MinValue.
TEST(DateTimeTest, WallTimesBeyondTheRangeAreHeldAtItsEnds) {
    EXPECT_EQ(DateTime::MinValue().ToIsoString(TimeSpan(0, -5, 0, 0)), "0001-01-01T00:00:00-05:00");
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(TimeSpan(0, 5, 0, 0)), "9999-12-31T23:59:59.9999999+05:00");
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00+05:00"), DateTime::MinValue());
}

TEST(DateTimeTest, TextWithoutZoneIsReadAtTheGivenOffset) {
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T09:08:09", TimeSpan(0, 2, 0, 0)), Sample);
    // With no zone in the text and no offset given, the time is taken as UTC.
    EXPECT_EQ(DateTime::ParseIso("2024-03-05T07:08:09"), Sample);
}

class DateTimeBadTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DateTimeBadTextTest, IsRefused) {
    EXPECT_EQ(DateTime::ParseIso(GetParam()), std::nullopt);
}

// Near misses: a missing time, a space in place of T, a one-digit month, February 29 in a common
// year, hour 24, minute 60, a point with no digits, eight fraction digits where seven are the
// finest tick, an offset without its colon or too large, trailing characters, and year 0.
INSTANTIATE_TEST_SUITE_P(Texts, DateTimeBadTextTest,
                         ::testing::Values("", "2024-03-05", "2024-03-05 07:08:09Z", "2024-3-05T07:08:09Z",
                                           "2023-02-29T00:00:00Z", "2024-03-05T24:00:00Z",
                                           "2024-03-05T07:60:09Z", "2024-03-05T07:08:09.Z",
                                           "2024-03-05T07:08:09.12345678Z", "2024-03-05T07:08:09+0200",
                                           "2024-03-05T07:08:09+15:00", "2024-03-05T07:08:09Zjunk",
                                           "0000-01-01T00:00:00Z"));

struct SpanTextCase {
    TimeSpan span;
    std::string text;
};

class TimeSpanTextTest : public ::testing::TestWithParam<SpanTextCase> {};

TEST_P(TimeSpanTextTest, WritesAndReadsBack) {
    EXPECT_EQ(GetParam().span.ToString(), GetParam().text);
    EXPECT_EQ(TimeSpan::Parse(GetParam().text), GetParam().span);
}

// The form is days.hours:minutes:seconds.fraction, with days and fraction left out when zero.
// Unlike the ISO text, a fraction keeps all seven digits. LLONG_MIN is one tick larger in
// magnitude than LLONG_MAX, so neither direction may pass through its positive value in a signed
// 64-bit number.
INSTANTIATE_TEST_SUITE_P(Texts, TimeSpanTextTest,
                         ::testing::Values(SpanTextCase{TimeSpan(), "00:00:00"},
                                           SpanTextCase{TimeSpan(0, 0, 15, 0), "00:15:00"},
                                           SpanTextCase{TimeSpan(1, 2, 3, 4, 500), "1.02:03:04.5000000"},
                                           SpanTextCase{-TimeSpan(0, 1, 0, 0), "-01:00:00"},
                                           SpanTextCase{TimeSpan(-1), "-00:00:00.0000001"},
                                           SpanTextCase{TimeSpan(LLONG_MAX), "10675199.02:48:05.4775807"},
                                           SpanTextCase{TimeSpan(LLONG_MIN), "-10675199.02:48:05.4775808"}));

TEST(TimeSpanTest, ShortFormsAreRead) {
    // A number on its own counts days, and two fields are hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse("02:30"), TimeSpan(0, 2, 30, 0));
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan::FromSeconds(1.5));
}

class TimeSpanBadTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TimeSpanBadTextTest, IsRefused) {
    EXPECT_EQ(TimeSpan::Parse(GetParam()), std::nullopt);
}

// Hours stop at 23 because days have their own field, set off by a point and not by a colon.
// 10675199.02:48:05.4775808 is one tick more than LLONG_MAX and is legal only with a minus sign.
INSTANTIATE_TEST_SUITE_P(Texts, TimeSpanBadTextTest,
                         ::testing::Values("", "-", "abc", "24:00:00", "00:60:00", "00:00:60", "1.",
                                           "00:00:00.", "00:00:00.12345678", "1:2:3:4",
                                           "10675199.02:48:05.4775808", "99999999.00:00:00", " 01:00:00"));

TEST(TimeSpanTest, UnitsConvertToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(900).Ticks(), 9'000'000'000LL);
    // A millisecond has 10,000 ticks, so 0.00004 ms is 0.4 tick and rounds to 0, while 0.00006 ms
    // is 0.6 tick and rounds to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00006).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5), -TimeSpan(0, 0, 1, 30));
    EXPECT_EQ(TimeSpan::FromDuration(std::chrono::milliseconds(1500)), TimeSpan::FromSeconds(1.5));
    EXPECT_EQ(TimeSpan(LLONG_MAX).ToDuration().count(), LLONG_MAX);
    const TimeSpan parts(1, 2, 3, 4, 5);
    EXPECT_EQ(parts.Days(), 1);
    EXPECT_EQ(parts.Hours(), 2);
    EXPECT_EQ(parts.Minutes(), 3);
    EXPECT_EQ(parts.Seconds(), 4);
    EXPECT_EQ(parts.Milliseconds(), 5);
    // The parts carry the sign of the whole span.
    EXPECT_EQ((-parts).Hours(), -2);
    EXPECT_THROW(TimeSpan::FromDays(1e20), std::out_of_range);
    // NaN compares false with both ends of a range, so a check that only asks whether the value is
    // too small or too large would let it through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
}

} // namespace
} // namespace engine
