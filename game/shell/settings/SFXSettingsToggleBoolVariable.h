#pragma once

#include "game/shell/settings/SettingsToggleBoolVariable.h"

namespace Zentavo::UI {

// The sound-effects switch: effects on or off, logged.
class SFXSettingsToggleBoolVariable final : public SettingsToggleBoolVariable {
public:
    void OnValueChanged(bool value) override;
};

} // namespace Zentavo::UI
