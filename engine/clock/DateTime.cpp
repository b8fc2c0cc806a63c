/*
 * Converts between tick counts, calendar dates, Unix time, system_clock points and ISO 8601 text.
 * The calendar work rests on a pair of inverse functions, DaysFromCivil and CivilFromDays, which
 * count days from 1970, while ticks count from year 1; DaysToUnixEpoch bridges the two. Factories
 * and arithmetic check the range before they use the Unchecked constructor, so the code after them
 * can rely on ticks lying in [0, MaxTicks]. Bad values throw std::out_of_range, but ParseIso
 * reports bad text with nullopt.
 */
#include "engine/clock/DateTime.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysToUnixEpoch = 719'162;

struct CivilDate {
    int year;
    int month;
    int day;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be in 1 to 12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (eras of 400 years keep it exact).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March here, so January and February belong to the year before and the
    // leap day falls at the very end, where it shifts no other month.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Integer division truncates toward zero; taking off 399 first makes negative years round down
    // to the earlier era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // March to July is 153 days, and the pattern repeats, so (153 * m + 2) / 5 gives the days
    // before month m counted from March: 0 for March, 31 for April, 61 for May.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 2024-03-05 the era is 5, the year of era 24 and the day of year 4, so the day of era is
    // 8770 and the result 730485 + 8770 - 719468 = 19787. The last constant is 306 more than
    // DaysToUnixEpoch because this count starts at 0000-03-01.
    return era * 146'097 + dayOfEra - 719'468;
}

// The inverse of DaysFromCivil, working on the same March-based years: 19787 gives era 5, day of
// era 8770, year of era 24 and day of year 4, which is 2024-03-05 again.
CivilDate CivilFromDays(std::int64_t daysSinceUnixEpoch) {
    const std::int64_t z = daysSinceUnixEpoch + 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t dayOfEra = z - era * 146'097;
    // Takes out the leap days so that a plain division by 365 finds the year. The last term
    // matters only on the final day of an era: 146096 - 100 + 4 - 1 = 145999 still gives year 399,
    // where 146000 would give 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 0 to 9 are March to December and 10 and 11 are January and
    // February, which belong to the next calendar year.
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Needs ticks of at least 0, as the division would otherwise round toward the later day.
CivilDate CivilFromTicks(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - DaysToUnixEpoch);
}

// Pads with zeros on the left, so 7 at width 2 becomes "07". The value must not be negative; one
// wider than the field is written whole, and the min keeps the unsigned subtraction from wrapping.
void AppendDigits(std::string& text, int value, int width) {
    std::string digits = std::to_string(value);
    text.append(static_cast<std::size_t>(width) - std::min<std::size_t>(digits.size(), width), '0')
        .append(digits);
}

// "yyyy-MM-ddTHH:mm:ss" and the fraction with trailing zeros dropped.
std::string FormatWallTime(std::int64_t ticks) {
    const CivilDate date = CivilFromTicks(ticks);
    std::string text;
    AppendDigits(text, date.year, 4);
    text.push_back('-');
    AppendDigits(text, date.month, 2);
    text.push_back('-');
    AppendDigits(text, date.day, 2);
    text.push_back('T');
    AppendDigits(text, static_cast<int>(ticks / TimeSpan::TicksPerHour % 24), 2);
    text.push_back(':');
    AppendDigits(text, static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60), 2);
    text.push_back(':');
    AppendDigits(text, static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60), 2);
    int fraction = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
    if (fraction > 0) {
        int width = 7;
        // Each zero dropped narrows the field by one, which keeps the leading zeros right: 500000
        // ticks (0.05 s) becomes 5 at width 2, written ".05".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --width;
        }
        text.push_back('.');
        AppendDigits(text, fraction, width);
    }
    return text;
}

// Reads exactly `width` digits at pos.
bool ReadFixed(std::string_view text, std::size_t& pos, int width, int& value) {
    if (pos + static_cast<std::size_t>(width) > text.size()) {
        return false;
    }
    // Checked by hand because from_chars would accept a minus sign or stop early at a stray
    // character. On failure neither pos nor value has changed.
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            return false;
        }
    }
    std::from_chars(text.data() + pos, text.data() + pos + width, value);
    pos += static_cast<std::size_t>(width);
    return true;
}

// Moves on only when the character matches, so ParseIso can use it both for required separators
// and to test for optional parts.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

void CheckRange(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw std::out_of_range("DateTime out of range");
    }
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    CheckRange(ticks);
    return DateTime(ticks, Unchecked{});
}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The order matters: the month is checked before DaysInMonth uses it as an index. Second 60 is
    // refused, so leap seconds cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        throw std::out_of_range("DateTime: not a valid date and time");
    }
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysToUnixEpoch;
    return DateTime(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                        millisecond * TimeSpan::TicksPerMillisecond,
                    Unchecked{});
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // Both limits are in milliseconds, so the check comes before the multiplication that could
    // overflow.
    constexpr std::int64_t lowest = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr std::int64_t highest = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    if (milliseconds < lowest || milliseconds > highest) {
        throw std::out_of_range("DateTime out of range");
    }
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, Unchecked{});
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point point) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Floor instead of a cast, so that moments before 1970 also go to the earlier tick: 150 ns
    // before the epoch is tick -2, not -1.
    const auto sinceEpoch = std::chrono::floor<Ticks>(point.time_since_epoch()).count();
    if (sinceEpoch < -UnixEpochTicks || sinceEpoch > MaxTicks - UnixEpochTicks) {
        throw std::out_of_range("DateTime out of range");
    }
    return DateTime(UnixEpochTicks + sinceEpoch, Unchecked{});
}

// Before 1970, one tick short of the epoch gives -1, 10000 ticks short also -1, and 10001 ticks
// short -2.
std::int64_t DateTime::ToUnixMilliseconds() const {
    const std::int64_t sinceEpoch = ticks - UnixEpochTicks;
    // Toward the earlier millisecond, so moments before 1970 do not round up.
    return sinceEpoch >= 0
               ? sinceEpoch / TimeSpan::TicksPerMillisecond
               : -((-sinceEpoch + TimeSpan::TicksPerMillisecond - 1) / TimeSpan::TicksPerMillisecond);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Duration = std::chrono::system_clock::duration;
    const Ticks sinceEpoch(ticks - UnixEpochTicks);
    // Compared in ticks before converting, because a system_clock with a fine 64-bit duration
    // covers far fewer years than DateTime, and the cast would overflow.
    if (sinceEpoch > std::chrono::duration_cast<Ticks>(Duration::max()) ||
        sinceEpoch < std::chrono::duration_cast<Ticks>(Duration::min())) {
        throw std::out_of_range("DateTime outside the range of system_clock");
    }
    return std::chrono::system_clock::time_point(std::chrono::duration_cast<Duration>(sinceEpoch));
}

// Year, Month and Day each redo the whole conversion from ticks; nothing is cached.
int DateTime::Year() const {
    return CivilFromTicks(ticks).year;
}
int DateTime::Month() const {
    return CivilFromTicks(ticks).month;
}
int DateTime::Day() const {
    return CivilFromTicks(ticks).day;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Both operands are in range, so only a span beyond the range can overflow: check it first.
    if (span.Ticks() > MaxTicks - ticks || span.Ticks() < -ticks) {
        throw std::out_of_range("DateTime out of range");
    }
    return DateTime(ticks + span.Ticks(), Unchecked{});
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow. Other
    // spans are negated and leave the range check to operator+.
    if (span.Ticks() == std::numeric_limits<std::int64_t>::min()) {
        throw std::out_of_range("DateTime out of range");
    }
    return *this + TimeSpan(-span.Ticks());
}

std::string DateTime::ToIsoString() const {
    return FormatWallTime(ticks) + "Z";
}

std::string DateTime::ToIsoString(TimeSpan offset) const {
    // Whole minutes only, as the text can hold no more; the wall time uses the same rounded offset
    // so that reading the text gives this moment back.
    const std::int64_t offsetTicks = offset.Ticks() - offset.Ticks() % TimeSpan::TicksPerMinute;
    const std::int64_t wall = std::clamp(ticks + offsetTicks, std::int64_t{0}, MaxTicks);
    std::string text = FormatWallTime(wall);
    const std::int64_t offsetMinutes = offsetTicks / TimeSpan::TicksPerMinute;
    text.push_back(offsetMinutes < 0 ? '-' : '+');
    // The sign is already written, so hours and minutes come from the absolute value: -90 minutes
    // gives 1 and 30, written "-01:30".
    const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    AppendDigits(text, static_cast<int>(magnitude / 60), 2);
    text.push_back(':');
    AppendDigits(text, static_cast<int>(magnitude % 60), 2);
    return text;
}

// Strict reading: fixed widths, capital T and Z, seconds required and nothing left over at the
// end. Fields are checked for range before DaysFromCivil sees them.
std::optional<DateTime> DateTime::ParseIso(std::string_view text, TimeSpan offsetWhenMissing) {
    std::size_t pos = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (!ReadFixed(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadFixed(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, second)) {
        return std::nullopt;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        int digits = 0;
        // Stops after seven digits, the resolution of a tick. An eighth digit stays unread and
        // makes the text fail as having characters left over.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales to ticks as if seven digits had been written: ".25" is read as 25 and becomes
        // 2500000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    // The caller's offset holds only if the text names none; a Z or a numeric offset replaces it.
    std::int64_t offsetTicks = offsetWhenMissing.Ticks();
    if (Expect(text, pos, 'Z')) {
        offsetTicks = 0;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const bool negative = text[pos] == '-';
        ++pos;
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!ReadFixed(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
            !ReadFixed(text, pos, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59) {
            return std::nullopt;
        }
        offsetTicks = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute) *
                      (negative ? -1 : 1);
    }
    // Real zones lie within a day of UTC; refusing more keeps the sum below from overflowing.
    if (pos != text.size() || offsetTicks > TimeSpan::TicksPerDay || offsetTicks < -TimeSpan::TicksPerDay) {
        return std::nullopt;
    }
    // This is local time, so the offset is subtracted to reach UTC: 09:08:09 at +02:00 becomes
    // 07:08:09.
    const std::int64_t wall = (DaysFromCivil(year, month, day) + DaysToUnixEpoch) * TimeSpan::TicksPerDay +
                              hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                              second * TimeSpan::TicksPerSecond + fraction;
    // Wall times near the ends of the range were held there when written; hold them again.
    return DateTime(std::clamp(wall - offsetTicks, std::int64_t{0}, MaxTicks), Unchecked{});
}

} // namespace engine
