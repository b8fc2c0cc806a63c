#pragma once

#include "game/shell/settings/SettingsToggleBoolVariable.h"

namespace Zentavo::UI {

// The road-guide trail switch: tells the race.
class ToggleChangingTrailBoolVariable final : public SettingsToggleBoolVariable {
public:
    void OnValueChanged(bool value) override;
};

} // namespace Zentavo::UI
