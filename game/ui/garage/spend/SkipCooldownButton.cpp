/*
 * Queues the skip popup for the timer this button holds.
 */
#include "game/ui/garage/spend/SkipCooldownButton.h"

#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/garage/spend/SkipCooldwonPopUpData.h"

#include <string>

namespace Zentavo::UI {

void SkipCooldownButton::OnClick() {
    Button_Base::OnClick();
    if (unbiasedTimer == nullptr) {
        return;
    }
    // The data shares ownership of the timer, so the popup changes the very object the button
    // holds and keeps it alive.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::SkipCooldownPopup),
                                  std::any(SkipCooldwonPopUpData{unbiasedTimer}), false);
}

} // namespace Zentavo::UI
