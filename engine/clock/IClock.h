#pragma once

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"

// Clocks: where the game reads "now".
//
// Game code asks Clock::Current() (see Clock.h) and never the operating system, so a test can put a
// ManualClock in its place and step time by hand. The clock a running game uses is the
// DeviceClock, which the player cannot move by changing the system time. Every clock answers in
// UTC; its LocalOffsetAt is for writing a moment as local text and for nothing else.

namespace engine {

// A source of the current moment.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime NowUtc() const = 0;
    // The local time zone's offset from UTC at that moment (daylight saving included).
    virtual TimeSpan LocalOffsetAt(DateTime utc) const = 0;

    TimeSpan LocalOffsetNow() const { return LocalOffsetAt(NowUtc()); }
};

} // namespace engine
