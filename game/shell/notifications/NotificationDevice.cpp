/*
 * Turns the base's requests into engine local notifications. The channel is registered under one
 * id, and each reminder is then sent on it with texts from the list the base selected just before
 * the call.
 */
#include "game/shell/notifications/NotificationDevice.h"

#include "game/shell/notifications/NotificationInfo_SO.h"

namespace Zentavo::Managers {

void NotificationDevice::CreateChannel() {
    engine::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = "Notifications";
    channel.description = "For Generic notifications";
    channel.importance = 3;
    channel.lockScreenVisibility = 1;
    engine::LocalNotifications::RegisterChannel(channel);
    defaultNotificationChannel = channel;
}

int NotificationDevice::SetNotificationOnPlatform(int index, engine::DateTime fireTimeUtc,
                                                  const std::string& intentData) {
    // The empty check also protects the modulo below, which would otherwise divide by zero.
    if (_activeNotificationInfo == nullptr || _activeNotificationInfo->empty()) {
        return -1;
    }
    // Indexes beyond the list wrap round: with 4 texts, index 5 shows entry 5 % 4 = 1. The index
    // must not be negative, as the cast would turn it into a huge number.
    const NotificationInfo& info =
        (*_activeNotificationInfo)[static_cast<std::size_t>(index) % _activeNotificationInfo->size()];
    engine::LocalNotification notification;
    notification.channelId = ChannelId;
    notification.title = info.Title();
    notification.text = info.Body();
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.fireTimeUtc = fireTimeUtc;
    notification.intentData = intentData;
    return engine::LocalNotifications::Send(notification);
}

void NotificationDevice::CancelNotification(int id) {
    engine::LocalNotifications::Cancel(id);
}

void NotificationDevice::CancelAllNotifications() {
    engine::LocalNotifications::CancelAll();
}

} // namespace Zentavo::Managers
