#pragma once

#include "engine/clock/IClock.h"

#include <memory>

namespace engine {

// What the operating system says: the wall clock (which the player can set), a clock counting
// from boot (which nobody can set, and which goes on while the machine sleeps) and the local zone.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    virtual DateTime WallUtc() const = 0;
    virtual TimeSpan SinceBoot() const = 0;
    virtual TimeSpan LocalOffsetAt(DateTime utc) const = 0;
};

// The system's own time source: system_clock, CLOCK_BOOTTIME and the C library's time zone.
class SystemTimeSource final : public TimeSource {
public:
    DateTime WallUtc() const override;
    TimeSpan SinceBoot() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;
};

// The clock countdowns run on: the wall time read once when the clock starts, moved on by the boot
// clock since then. Setting the system clock while the game runs changes nothing here, so a
// countdown cannot be hurried by moving the date forward.
class DeviceClock final : public IClock {
public:
    DeviceClock();
    explicit DeviceClock(std::shared_ptr<const TimeSource> source);

    DateTime NowUtc() const override;
    TimeSpan LocalOffsetAt(DateTime utc) const override;

    DateTime StartedAtUtc() const { return wallAtStart; }

private:
    std::shared_ptr<const TimeSource> source;
    DateTime wallAtStart;
    TimeSpan bootAtStart;
};

} // namespace engine
