#pragma once

#include "game/shell/ui/ElementBase.h"

namespace Zentavo::UI {

// The settings screen's buttons: the language popup, the support, terms and privacy pages in the
// browser, the credits and the consent withdrawal; each click ends with the click sound.
class SettingsButtonController final : public ElementBase {
public:
    void OnLanguageClick();
    void OnSupportClick();
    void OnCreditsClick();
    void OnTermsOfServiceClick();
    void OnPrivacyPolicyClick();
    void OnWithdrawConsentClick();
};

} // namespace Zentavo::UI
