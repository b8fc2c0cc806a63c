/*
 * Opens the terms or privacy page and, on confirm, records the consent before announcing it. The
 * consent manager is looked up at each click and may be absent: the link buttons then do nothing,
 * while confirm still sends its event and hides the popup.
 */
#include "game/shell/consent/ConsentPopup.h"

#include "engine/platform/UrlOpener.h"
#include "engine/ui/UIMessages.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/shell/ConsentManager.h"
#include "game/shell/ReferenceManager_Global.h"

#include <string>

namespace Zentavo::UI {

namespace {

Managers::ConsentManager* Consent() {
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    return global != nullptr ? global->consentManager.get() : nullptr;
}

void Open(const std::string& url) {
    if (!url.empty()) {
        engine::UrlOpener::OpenURL(url);
    }
}

} // namespace

void ConsentPopup::OnTermsOfServiceClick() {
    if (const Managers::ConsentManager* consent = Consent()) {
        Open(consent->TermsOfServiceURL());
    }
}

void ConsentPopup::OnPrivacyPolicyClick() {
    if (const Managers::ConsentManager* consent = Consent()) {
        Open(consent->PrivacyPolicyURL());
    }
}

void ConsentPopup::OnConfirmClick() {
    if (Managers::ConsentManager* consent = Consent()) {
        consent->SetConsentApproved();
    }
    // Sent after the approval is set, and even without a manager, since this event is what moves
    // the navigation on.
    engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::ConsentApproved));
    HideSelf();
}

} // namespace Zentavo::UI
