#pragma once

#include "game/shell/ui/ToggleChangingBoolVariable.h"

namespace Zentavo::UI {

// A switch of the settings screen: after the variable changes, the click sound.
class SettingsToggleBoolVariable : public ToggleChangingBoolVariable {
public:
    void OnValueChanged(bool value) override;

protected:
    SettingsToggleBoolVariable() = default;
    SettingsToggleBoolVariable(const SettingsToggleBoolVariable&) = default;
};

} // namespace Zentavo::UI
