#pragma once

#include "engine/clock/TimeSpan.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment in UTC, counted in 100-nanosecond ticks from 0001-01-01 00:00:00 on the proleptic
// Gregorian calendar, up to 9999-12-31 23:59:59.9999999. The default value is MinValue().
//
// Times are kept and compared in UTC only, so a daylight-saving change never shifts a countdown;
// a local offset comes in only when a moment is written as text. Text form (ISO 8601):
//   ToIsoString()        "2024-03-05T07:08:09.25Z"
//   ToIsoString(offset)  "2024-03-05T09:08:09.25+02:00" (the wall time at that offset)
// with up to seven fraction digits, trailing zeros and a bare "." dropped. ParseIso reads either
// form (a text without zone is taken at the given offset) and always gives back UTC.
// Arithmetic that would leave the range throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks, Unchecked{}); }
    static constexpr DateTime UnixEpoch() { return DateTime(UnixEpochTicks, Unchecked{}); }
    // Throws std::out_of_range outside [0, MaxTicks].
    static DateTime FromTicks(std::int64_t ticks);
    // A UTC calendar moment; throws std::out_of_range on an impossible date or time.
    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int millisecond = 0);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static DateTime FromTimePoint(std::chrono::system_clock::time_point point);

    constexpr std::int64_t Ticks() const { return ticks; }
    std::int64_t ToUnixMilliseconds() const;
    std::chrono::system_clock::time_point ToTimePoint() const;

    // Calendar parts in UTC.
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight UTC of the same day.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TicksPerDay, Unchecked{}); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

    std::string ToIsoString() const;
    // The wall time at that offset, with the offset written after it. A wall time that would fall
    // outside the range is held at MinValue or MaxValue, so MinValue can always be written.
    std::string ToIsoString(TimeSpan offset) const;
    static std::optional<DateTime> ParseIso(std::string_view text, TimeSpan offsetWhenMissing = TimeSpan());

private:
    struct Unchecked {};
    constexpr DateTime(std::int64_t ticks, Unchecked) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

} // namespace engine
