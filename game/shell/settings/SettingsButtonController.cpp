/*
 * Handles the clicks of the settings buttons: popups go through the event manager, and web pages
 * take their address from the consent manager, reached through the global registry. OpenPage
 * gathers the checks for the pages, so a page handler supplies only the getter it wants. The click
 * sound comes last, whether or not anything opened.
 */
#include "game/shell/settings/SettingsButtonController.h"

#include "engine/platform/UrlOpener.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ConsentManager.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/UIEventManager.h"

#include <string>

namespace Zentavo::UI {

namespace {

void ClickSound() {
    if (Common::AudioPlayerUI_SO* sounds = Common::AudioPlayerUI_SO::Instance()) {
        sounds->PlayButtonClick02();
    }
}

// Null when there is no global registry or when its consent manager is gone; the page buttons then
// open nothing.
const Managers::ConsentManager* Consent() {
    const Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    return global != nullptr ? global->consentManager.get() : nullptr;
}

// A page the deployment does not name opens nothing.
void OpenPage(std::string (*page)(const Managers::ConsentManager&)) {
    if (const Managers::ConsentManager* consent = Consent()) {
        // The getter is a lambda without captures, passed as a plain function pointer, and it runs
        // only once the manager is known to exist.
        const std::string url = page(*consent);
        if (!url.empty()) {
            engine::UrlOpener::OpenURL(url);
        }
    }
}

} // namespace

void SettingsButtonController::OnLanguageClick() {
    // The language popup is put in the popup queue, while the consent popup below is opened
    // directly.
    EventManager::AddPopUpToQueue(std::string(Helper::PopUpNameStrings::LanguagePopUp), {}, false, false, 100,
                                  false);
    ClickSound();
}

void SettingsButtonController::OnSupportClick() {
    OpenPage([](const Managers::ConsentManager& consent) { return consent.SupportURL(); });
    ClickSound();
}

void SettingsButtonController::OnCreditsClick() {
    ClickSound();
}

void SettingsButtonController::OnTermsOfServiceClick() {
    OpenPage([](const Managers::ConsentManager& consent) { return consent.TermsOfServiceURL(); });
    ClickSound();
}

void SettingsButtonController::OnPrivacyPolicyClick() {
    OpenPage([](const Managers::ConsentManager& consent) { return consent.PrivacyPolicyURL(); });
    ClickSound();
}

void SettingsButtonController::OnWithdrawConsentClick() {
    EventManager::OpenPopUp(std::string(Helper::PopUpNameStrings::WithdrawConsentPopup));
    ClickSound();
}

} // namespace Zentavo::UI
