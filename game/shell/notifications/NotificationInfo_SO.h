/*
 * Holds reminder texts as content: a list asset whose entries carry translation keys and resolve
 * them on request. Both types describe their fields for reflection, and the schedulers read the
 * list through its accessor.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describer.h"

#include <string>
#include <vector>

namespace Zentavo::Managers {

// The texts of one reminder, as translation keys.
struct NotificationInfo {
    std::string titleLocalizationKey;
    std::string bodyLocalizationKey;

    std::string Title() const;
    std::string Body() const;

    static void Describe(engine::reflect::Describer<NotificationInfo>& d) {
        d.Field("titleLocalizationKey", "", &NotificationInfo::titleLocalizationKey);
        d.Field("bodyLocalizationKey", "", &NotificationInfo::bodyLocalizationKey);
    }
};

// A list of reminder texts (the daily ones, the weekly ones), content.
class NotificationInfo_SO final : public engine::DataAsset {
public:
    static constexpr const char* DailyResourceName = "DailyNotificationInfo_SO";
    static constexpr const char* WeeklyResourceName = "WeeklyNotificationInfo_SO";

    std::vector<NotificationInfo> notificationInfoList;

    // Returns a reference, not a copy. NotificationBase keeps the address of this vector between
    // calls, so the asset has to stay alive while reminders are being scheduled.
    const std::vector<NotificationInfo>& NotificationInfoList() const { return notificationInfoList; }

    static void Describe(engine::reflect::Describer<NotificationInfo_SO>& d) {
        d.Field("notificationInfoList", "", &NotificationInfo_SO::notificationInfoList).ContentOnly();
    }
};

} // namespace Zentavo::Managers
