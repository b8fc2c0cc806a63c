/*
 * Turns a tap into a class filter for the all-cars store, after playing the click sound and
 * logging the class name. The store view reads that filter when it is next enabled.
 */
#include "game/ui/garage/store/AllCarStoreClassSetterButton.h"

#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"

#include <string>

namespace Zentavo::UI {

void AllCarStoreClassSetterButton::OnClick() {
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick02();
    }
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::store,
                                  "cars_" + std::string(Common::EnumName(carClass)));
    }
    AllCarsStoreData filter;
    filter.UseCarClassAsFilter = true;
    filter.CarClass = carClass;
    // The whole struct is replaced, so an earlier maker or race-type filter, override list or
    // remembered car does not carry over.
    AllCarsStoreViewManager::SharedData = filter;
}

} // namespace Zentavo::UI
