#pragma once

#include "game/foundation/time/UnbiasedTimerObject.h"

#include <memory>

namespace Zentavo::Common {

// Questions owners ask about a timer that may not exist yet.
class UnbiasedTimerObjectNullCheckHelper {
public:
    // The timer exists and still has time left.
    static bool NotNullAndNotCompleted(const UnbiasedTimerObject* timer);
    // The timer is missing or has run out.
    static bool NullOrCompleted(const UnbiasedTimerObject* timer);
    // How many intervals have begun since the timer ran out: 0 while it counts (or when it is missing),
    // 1 from the end on, 2 once one more whole interval has passed, and so on. An interval that is not
    // positive has no length to count, so a run-out timer then gives 1.
    static int HowManyIntervalPassed(const UnbiasedTimerObject* timer, int intervalInSeconds);

    static bool NotNullAndNotCompleted(const std::shared_ptr<UnbiasedTimerObject>& timer) {
        return NotNullAndNotCompleted(timer.get());
    }
    static bool NullOrCompleted(const std::shared_ptr<UnbiasedTimerObject>& timer) {
        return NullOrCompleted(timer.get());
    }
    static int HowManyIntervalPassed(const std::shared_ptr<UnbiasedTimerObject>& timer,
                                     int intervalInSeconds) {
        return HowManyIntervalPassed(timer.get(), intervalInSeconds);
    }
};

} // namespace Zentavo::Common
