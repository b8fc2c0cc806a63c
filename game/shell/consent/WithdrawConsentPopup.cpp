/*
 * Withdraws the consent through the global consent manager, if there is one, and hides the popup
 * whichever button is clicked.
 */
#include "game/shell/consent/WithdrawConsentPopup.h"

#include "game/shell/ConsentManager.h"
#include "game/shell/ReferenceManager_Global.h"

namespace Zentavo::UI {

void WithdrawConsentPopup::OnWithdrawConsentClick() {
    if (const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance()) {
        if (Managers::ConsentManager* consent = global->consentManager.get()) {
            consent->WithdrawConsent();
        }
    }
    HideSelf();
}

void WithdrawConsentPopup::OnCloseClick() {
    HideSelf();
}

} // namespace Zentavo::UI
