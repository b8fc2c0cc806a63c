/*
 * Chooses how to go on when the view is enabled: an approved state schedules the ConsentApproved
 * event, and any other state opens the popup, whose confirm handler sends that same event.
 */
#include "game/shell/consent/ConsentViewManager.h"

#include "engine/ui/UIMessages.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"

#include <string>

namespace Zentavo::UI {

void ConsentViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    if (Common::GlobalVariablesHolder_SO::Instance().ConsentState == Common::ConsentState::Approved) {
        StartCoroutine(SendApprovedAtEndOfFrame());
        return;
    }
    EventManager::OpenPopUp(std::string(Helper::PopUpNameStrings::ConsentPopup));
}

// Being static, the coroutine holds no pointer to the view across its wait.
engine::Routine ConsentViewManager::SendApprovedAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::ConsentApproved));
}

} // namespace Zentavo::UI
