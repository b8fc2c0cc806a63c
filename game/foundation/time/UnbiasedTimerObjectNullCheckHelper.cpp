/*
 * Answers questions about a countdown through a pointer that may be null, so callers need no null
 * test of their own. The two yes-or-no questions are exact opposites, and a missing timer counts
 * as completed there but gives 0 intervals.
 */
#include "game/foundation/time/UnbiasedTimerObjectNullCheckHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zentavo::Common {

bool UnbiasedTimerObjectNullCheckHelper::NotNullAndNotCompleted(const UnbiasedTimerObject* timer) {
    return timer != nullptr && !timer->IsTimerZero();
}

bool UnbiasedTimerObjectNullCheckHelper::NullOrCompleted(const UnbiasedTimerObject* timer) {
    return timer == nullptr || timer->IsTimerZero();
}

int UnbiasedTimerObjectNullCheckHelper::HowManyIntervalPassed(const UnbiasedTimerObject* timer,
                                                              int intervalInSeconds) {
    if (timer == nullptr || !timer->IsTimerZero()) {
        return 0;
    }
    if (intervalInSeconds <= 0) {
        return 1;
    }
    // Whole ticks, so 899.99 s of a 900 s interval is still the first interval.
    const std::int64_t sinceEnd = -timer->RemainingTimeSpan().Ticks();
    const std::int64_t interval = std::int64_t{intervalInSeconds} * engine::TimeSpan::TicksPerSecond;
    // With a 900 s interval, 2000 s after the end gives 2000 / 900 = 2, plus 1 = 3.
    const std::int64_t passed = sinceEnd / interval + 1;
    // Capped before narrowing, so a huge count cannot wrap to a negative int.
    return static_cast<int>(std::min<std::int64_t>(passed, std::numeric_limits<int>::max()));
}

} // namespace Zentavo::Common
