#pragma once

#include "engine/clock/DateTime.h"

#include <memory>
#include <string>
#include <vector>

// Local notifications: reminders the game schedules for later, on one channel.
//
// The schedule is kept in the device storage (one key), so it survives the process: sending adds
// an entry and answers its id (-1 when it cannot be kept), cancelling removes entries. Headless
// nothing is shown; the list is all there is. A desktop front end may show the entries that are
// due while the game runs (TakeDue hands each over once). Fire times are UTC.

namespace engine {

// The channel notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 1;
};

// One scheduled notification.
struct LocalNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTimeUtc;
    std::string intentData;
};

// The front of local notifications; see the banner above.
class LocalNotifications {
public:
    static constexpr const char* StorageKey = "localNotifications";

    static void RegisterChannel(const NotificationChannel& channel);
    static const std::vector<NotificationChannel>& Channels();
    // The new entry's id, or -1 when its channel is not registered or the schedule cannot be kept.
    static int Send(LocalNotification notification);
    static void Cancel(int id);
    static void CancelAll();
    // The schedule as stored, in the order sent.
    static std::vector<LocalNotification> Scheduled();
    // Entries due at now, removed from the schedule.
    static std::vector<LocalNotification> TakeDue(DateTime nowUtc);
    // Forgets the registered channels (the schedule stays in storage).
    static void Reset();
};

} // namespace engine
