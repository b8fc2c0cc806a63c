#pragma once

#include "game/shell/ui/PopUpBase.h"

namespace Zentavo::UI {

// Confirms withdrawing the consent (from the settings screen); closing changes nothing.
class WithdrawConsentPopup final : public PopUpBase {
public:
    void OnWithdrawConsentClick();
    void OnCloseClick();
};

} // namespace Zentavo::UI
