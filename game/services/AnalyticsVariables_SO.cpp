/*
 * Finds event names in the saved list by exact, case-sensitive match; adding one skips the
 * duplicate check, so IsEventSent comes first.
 */
#include "game/services/AnalyticsVariables_SO.h"

#include <algorithm>

namespace Zentavo::Analytics {

bool AnalyticsVariables_SO::IsEventSent(std::string_view eventName) const {
    return std::find(sentEvents.begin(), sentEvents.end(), eventName) != sentEvents.end();
}

void AnalyticsVariables_SO::AddEvent(std::string eventName) {
    sentEvents.push_back(std::move(eventName));
    SaveInstant();
}

} // namespace Zentavo::Analytics
