#pragma once

#include "game/shell/ui/PopUpBase.h"
#include "game/shell/ui/YesNoPopUpData.h"

namespace Zentavo::UI {

// The confirmation popup: a translated header ("ATTENTION" unless the opener names one) and message,
// a yes button that runs the opener's action and a no button; either closes the popup. Each enable
// sets the yes button's one listener afresh, so a reused popup never runs two actions.
class YesNoPopUp final : public PopUpBaseWithData<YesNoPopUpData> {
public:
    static constexpr const char* DefaultHeaderKey = "ATTENTION";

    void OnEnableInit() override;

private:
    void OnYes();
    void OnNo();
};

} // namespace Zentavo::UI
