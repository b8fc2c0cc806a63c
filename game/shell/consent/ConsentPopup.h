#pragma once

#include "game/shell/ui/PopUpBase.h"

namespace Zentavo::UI {

// Asks the player to accept the terms of use and the privacy policy, which it can open in the
// browser; confirming records and posts the consent and lets the game go on.
class ConsentPopup final : public PopUpBase {
public:
    void OnTermsOfServiceClick();
    void OnPrivacyPolicyClick();
    void OnConfirmClick();
};

} // namespace Zentavo::UI
