/*
 * Rebuilds the reminder schedule from nothing: pending reminders are cancelled, then one loop asks
 * for the daily ones and another for the weekly ones. Each request chooses its text list, works
 * out a UTC fire time from the current clock and passes on those that lie far enough ahead. The
 * list reaches the platform override through _activeNotificationInfo, not as an argument.
 */
#include "game/shell/notifications/NotificationBase.h"

#include "engine/clock/Clock.h"
#include "engine/log/Debug.h"
#include "game/shell/notifications/NotificationInfo_SO.h"

namespace Zentavo::Managers {

namespace {

constexpr double MinimumMinutesAhead = 5.0;
constexpr double MinimumMinutesAheadInTestMode = 0.1;

} // namespace

void NotificationBase::SetNotifications() {
    // The cancel has to stay ahead of both loops: it does not tell kinds apart, so after a loop it
    // would drop the reminders just made.
    CancelAllNotifications();
    SetDailyNotifications();
    SetWeeklyNotifications();
}

bool NotificationBase::HasTexts(const NotificationInfo_SO* list, const char* kind) {
    if (list != nullptr && !list->NotificationInfoList().empty()) {
        return true;
    }
    engine::Debug::LogWarning(std::string("No ") + kind +
                              " notification texts; those reminders are not scheduled");
    return false;
}

void NotificationBase::SetDailyNotifications() {
    if (!HasTexts(dailyNotificationSO, "daily")) {
        return;
    }
    for (int i = 0; i < HowManyDaysToSendDailyNotifications; ++i) {
        SetNotification(i, NotificationType::Daily);
    }
}

void NotificationBase::SetWeeklyNotifications() {
    if (!HasTexts(weeklyNotificationSO, "weekly")) {
        return;
    }
    for (int i = 0; i < HowManyWeeksToSendWeeklyNotifications; ++i) {
        SetNotification(i, NotificationType::Weekly);
    }
}

void NotificationBase::SetNotification(int index, NotificationType type) {
    const bool daily = type == NotificationType::Daily;
    const NotificationInfo_SO* list = daily ? dailyNotificationSO : weeklyNotificationSO;
    if (list == nullptr || list->NotificationInfoList().empty()) {
        return;
    }
    // Set before the platform call below, which takes its title and body from this list.
    _activeNotificationInfo = &list->NotificationInfoList();
    // Days count from 1: daily index 0 fires tomorrow, weekly index 0 in 7 days and weekly index 4
    // in 7 * 4 + 7 = 35.
    const engine::DateTime fireTime = GetDailyFireTime(daily ? index + 1 : 7 * index + 7);
    const double minutesAhead = (fireTime - engine::Clock::NowUtc()).TotalMinutes();
    const bool farEnough = sendDebugMessagesIn5Seconds ? minutesAhead > MinimumMinutesAheadInTestMode
                                                       : minutesAhead >= MinimumMinutesAhead;
    if (farEnough) {
        SetNotificationOnPlatform(index, fireTime, {});
    }
}

engine::DateTime NotificationBase::GetDailyFireTime(int days) const {
    const engine::DateTime now = engine::Clock::NowUtc();
    if (sendDebugMessagesIn5Seconds) {
        // A day shrinks to 5 seconds here, so weekly index 0, passed as 7, comes after 35 seconds.
        return now + engine::TimeSpan::FromSeconds(5.0 * days);
    }
    return now + engine::TimeSpan::FromDays(days);
}

} // namespace Zentavo::Managers
