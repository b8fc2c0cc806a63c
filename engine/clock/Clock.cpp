/*
 * Hands out the clock in force: the override set through Exchange, or else one DeviceClock built
 * when first needed.
 */
#include "engine/clock/Clock.h"

#include "engine/clock/DeviceClock.h"

#include <utility>

namespace engine {

namespace {

const IClock* overrideClock = nullptr;

} // namespace

const IClock& Clock::Current() {
    if (overrideClock != nullptr) {
        return *overrideClock;
    }
    static const DeviceClock device;
    return device;
}

// Returns the replaced clock for restoring; null means the device clock.
const IClock* Clock::Exchange(const IClock* clock) {
    return std::exchange(overrideClock, clock);
}

} // namespace engine
