/*
 * Translates a reminder's keys anew at each call, so the caller gets its own string and no text is
 * cached here.
 */
#include "game/shell/notifications/NotificationInfo_SO.h"

#include "game/foundation/text/LocalizationHelper.h"

namespace Zentavo::Managers {

std::string NotificationInfo::Title() const {
    return Common::LocalizationHelper::GetTranslation(titleLocalizationKey);
}

std::string NotificationInfo::Body() const {
    return Common::LocalizationHelper::GetTranslation(bodyLocalizationKey);
}

} // namespace Zentavo::Managers
