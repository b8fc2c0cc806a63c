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
        engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::ConsentApproved));
        return;
    }
    EventManager::OpenPopUp(std::string(Helper::PopUpNameStrings::ConsentPopup));
}

} // namespace Zentavo::UI
