#pragma once

#include "engine/clock/DateTime.h"
#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <string>
#include <vector>

namespace Zentavo::Managers {

class NotificationInfo_SO;
struct NotificationInfo;

enum class NotificationType { Daily = 0, Weekly = 1 };

// The reminders scheduled at every start: all cancelled, then one a day for the next six days and
// one a week for the next five weeks, each at the start's time of day. Texts come from the daily
// and weekly lists in turn (index modulo the list's length); an empty list schedules nothing. In
// test mode the reminders come seconds instead of days after the start. A reminder less than five
// minutes ahead (in test mode: not more than 0.1 minute) is not scheduled.
class NotificationBase : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    static constexpr int HowManyDaysToSendDailyNotifications = 6;
    static constexpr int HowManyWeeksToSendWeeklyNotifications = 5;

    bool sendDebugMessagesIn5Seconds = false;
    NotificationInfo_SO* dailyNotificationSO = nullptr;
    NotificationInfo_SO* weeklyNotificationSO = nullptr;

    void InitAwake() override { CreateChannel(); }
    void OnEnableInit() override {}
    void OnDisableInit() override {}

    void SetNotifications();
    void SetDailyNotifications();
    void SetWeeklyNotifications();
    void SetNotification(int index, NotificationType type);
    engine::DateTime GetDailyFireTime(int days) const;

    virtual void CreateChannel() = 0;
    // The platform's id, or -1 when it could not be sent.
    virtual int SetNotificationOnPlatform(int index, engine::DateTime fireTimeUtc,
                                          const std::string& intentData) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAllNotifications() = 0;

protected:
    static bool HasTexts(const NotificationInfo_SO* list, const char* kind);

    NotificationBase() = default;
    NotificationBase(const NotificationBase&) = default;

    const std::vector<NotificationInfo>* _activeNotificationInfo = nullptr;
};

} // namespace Zentavo::Managers
