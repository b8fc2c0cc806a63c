/*
 * A click runs the base button's handling, queues the garage inventory popup and then logs the
 * click; without an analytics manager only the logging is skipped.
 */
#include "game/ui/garage/OpenGarageInventoryButton.h"

#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void OpenGarageInventoryButton::OnClick() {
    Button_Base::OnClick();
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::GarageInventoryPopUp), {}, false);
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::garage_mm, "garage");
    }
}

} // namespace Zentavo::UI
