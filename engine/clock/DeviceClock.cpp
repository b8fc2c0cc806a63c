/*
 * Reads the system's clocks and time zone, and builds from them a clock that takes the wall time
 * once and then advances by time since boot.
 */
#include "engine/clock/DeviceClock.h"

#include <ctime>
#include <utility>

namespace engine {

DateTime SystemTimeSource::WallUtc() const {
    return DateTime::FromTimePoint(std::chrono::system_clock::now());
}

TimeSpan SystemTimeSource::SinceBoot() const {
    timespec now{};
    // CLOCK_BOOTTIME keeps counting while the machine is suspended, so a countdown left running
    // overnight on a sleeping laptop has still run out in the morning.
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    // A tick is 100 ns, hence the division; what remains below a tick is dropped.
    return TimeSpan(static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

TimeSpan SystemTimeSource::LocalOffsetAt(DateTime utc) const {
    const std::int64_t seconds = (utc.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) {
        return TimeSpan();
    }
    // tm_gmtoff is in seconds east of UTC with daylight saving included. If the conversion fails,
    // the offset falls back to zero.
    return TimeSpan::FromTicks(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

DeviceClock::DeviceClock() : DeviceClock(std::make_shared<SystemTimeSource>()) {}

// The members are read through this->source because the parameter of that name has been moved
// from; source must stay declared before the two start values.
DeviceClock::DeviceClock(std::shared_ptr<const TimeSource> source)
    : source(std::move(source)), wallAtStart(this->source->WallUtc()),
      bootAtStart(this->source->SinceBoot()) {}

DateTime DeviceClock::NowUtc() const {
    return wallAtStart + (source->SinceBoot() - bootAtStart);
}

TimeSpan DeviceClock::LocalOffsetAt(DateTime utc) const {
    return source->LocalOffsetAt(utc);
}

} // namespace engine
