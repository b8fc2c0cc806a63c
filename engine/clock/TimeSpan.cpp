/*
 * Builds time spans from fractional units and converts them to and from text. The factories share
 * FromUnits, which rounds to whole ticks and throws when the result does not fit, while Parse
 * answers bad text with nullopt. ToString and Parse both work on an unsigned magnitude with the
 * sign kept apart, which lets them cover the whole 64-bit range.
 */
#include "engine/clock/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

TimeSpan FromUnits(double value, std::int64_t ticksPerUnit) {
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or beyond it (and NaN) cannot be held.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range test because comparisons with NaN are false, so NaN throws too.
    // The check must precede the cast, which is undefined for values that do not fit.
    if (!(ticks > -limit && ticks < limit)) {
        throw std::out_of_range("TimeSpan value out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Takes values below 100 only; the callers ensure this with a remainder.
void AppendTwoDigits(std::string& text, std::uint64_t value) {
    text.push_back(static_cast<char>('0' + value / 10));
    text.push_back(static_cast<char>('0' + value % 10));
}

// Reads a run of digits at pos; fails on none or on more than maxDigits.
bool ReadNumber(std::string_view text, std::size_t& pos, std::int64_t& value, std::size_t maxDigits) {
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        ++pos;
    }
    const std::size_t length = pos - start;
    if (length == 0 || length > maxDigits) {
        return false;
    }
    return std::from_chars(text.data() + start, text.data() + pos, value).ec == std::errc();
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    std::string text;
    // Unsigned, so that the most negative span has a magnitude too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(ticks);
    if (ticks < 0) {
        text.push_back('-');
        // Two's complement negation done unsigned, where it cannot overflow: the lowest value
        // gives 2^63.
        magnitude = ~magnitude + 1;
    }
    const std::uint64_t days = magnitude / TicksPerDay;
    // Days appear only when there are any: 26 hours is "1.02:00:00" and minus 90 minutes is
    // "-01:30:00".
    if (days > 0) {
        text.append(std::to_string(days)).push_back('.');
    }
    AppendTwoDigits(text, magnitude / TicksPerHour % 24);
    text.push_back(':');
    AppendTwoDigits(text, magnitude / TicksPerMinute % 60);
    text.push_back(':');
    AppendTwoDigits(text, magnitude / TicksPerSecond % 60);
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    if (fraction > 0) {
        const std::string digits = std::to_string(fraction);
        text.push_back('.');
        // Zeros go in front and trailing ones stay, so a fraction always has seven digits: 500000
        // ticks is ".0500000". It is below one second, so the subtraction cannot wrap.
        text.append(7 - digits.size(), '0').append(digits);
    }
    return text;
}

// Accepts [-]d and [-][d.]hh:mm[:ss[.f]] with one to seven fraction digits.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        ++pos;
    }
    // What this number means depends on what follows it: "5" is five days, "5.06:00" five days and
    // six hours, and "05:06" five hours and six minutes.
    std::int64_t first = 0;
    if (!ReadNumber(text, pos, first, 8)) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (pos == text.size()) {
        days = first;
    } else {
        if (text[pos] == '.') {
            days = first;
            ++pos;
            if (!ReadNumber(text, pos, hours, 2)) {
                return std::nullopt;
            }
        } else {
            hours = first;
        }
        if (pos >= text.size() || text[pos] != ':') {
            return std::nullopt;
        }
        ++pos;
        if (!ReadNumber(text, pos, minutes, 2)) {
            return std::nullopt;
        }
        if (pos < text.size() && text[pos] == ':') {
            ++pos;
            if (!ReadNumber(text, pos, seconds, 2)) {
                return std::nullopt;
            }
            if (pos < text.size() && text[pos] == '.') {
                ++pos;
                const std::size_t start = pos;
                if (!ReadNumber(text, pos, fraction, 7)) {
                    return std::nullopt;
                }
                // Fills up to seven digits, so ".5" becomes 5000000 ticks.
                for (std::size_t digits = pos - start; digits < 7; ++digits) {
                    fraction *= 10;
                }
            }
        }
        // Hours do not carry over into days: "24:00" is refused and has to be written "1.00:00".
        // These limits also keep withinDay below one day.
        if (pos != text.size() || hours > 23 || minutes > 59 || seconds > 59) {
            return std::nullopt;
        }
    }
    // Unsigned, so that the most negative span, one tick further from zero than the most
    // positive, still reads.
    const std::uint64_t withinDay = static_cast<std::uint64_t>(
        hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction);
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    // Dividing the limit instead of multiplying the days keeps the test itself from overflowing.
    if (static_cast<std::uint64_t>(days) > (limit - withinDay) / TicksPerDay) {
        return std::nullopt;
    }
    const std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay + withinDay;
    // A negative magnitude of 2^63 stays 2^63 when negated and converts to the lowest 64-bit
    // value.
    return TimeSpan(static_cast<std::int64_t>(negative ? ~magnitude + 1 : magnitude));
}

} // namespace engine
