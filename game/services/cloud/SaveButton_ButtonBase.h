#pragma once

#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI::ThirdParty::CloudBackend {

// The settings screen's "save to the cloud" button: opens the cloud progress popup for a save.
class SaveButton_ButtonBase final : public Button_Base {
public:
    void OnClick() override;
};

} // namespace Zentavo::UI::ThirdParty::CloudBackend
