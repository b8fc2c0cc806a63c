#pragma once

#include "engine/clock/IClock.h"

namespace engine {

// The clock the game reads: a process-wide DeviceClock, started on first use, unless a
// ClockOverride has put another clock in its place. Main thread only.
class Clock {
public:
    static const IClock& Current();
    static DateTime NowUtc() { return Current().NowUtc(); }
    static TimeSpan LocalOffsetNow() { return Current().LocalOffsetNow(); }

private:
    friend class ClockOverride;
    static const IClock* Exchange(const IClock* clock);
};

// Puts a clock in place of the current one while it lives (a test's ManualClock, say); the clock
// must outlive the override. Overrides nest and restore in reverse order.
class ClockOverride {
public:
    explicit ClockOverride(const IClock& clock) : previous(Clock::Exchange(&clock)) {}
    ~ClockOverride() { Clock::Exchange(previous); }
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    const IClock* previous;
};

} // namespace engine
