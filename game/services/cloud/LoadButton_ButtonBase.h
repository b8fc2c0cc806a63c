#pragma once

#include "game/shell/ui/Button_Base.h"

namespace Zentavo::UI::ThirdParty::CloudBackend {

// The settings screen's "load from the cloud" button: opens the cloud progress popup for a load.
class LoadButton_ButtonBase final : public Button_Base {
public:
    void OnClick() override;
};

} // namespace Zentavo::UI::ThirdParty::CloudBackend
