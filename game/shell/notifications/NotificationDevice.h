/*
 * Declares the concrete scheduler that fills in the platform steps left open by NotificationBase.
 */
#pragma once

#include "engine/platform/LocalNotifications.h"
#include "game/shell/notifications/NotificationBase.h"

namespace Zentavo::Managers {

// The reminders on the engine's local notifications, on the channel "default_channel".
class NotificationDevice final : public NotificationBase {
public:
    // Used both to register the channel and to address each notification, so the two cannot drift
    // apart.
    static constexpr const char* ChannelId = "default_channel";

    engine::NotificationChannel defaultNotificationChannel;

    void CreateChannel() override;
    int SetNotificationOnPlatform(int index, engine::DateTime fireTimeUtc,
                                  const std::string& intentData) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
};

} // namespace Zentavo::Managers
