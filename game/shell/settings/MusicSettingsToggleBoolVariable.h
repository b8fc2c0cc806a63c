#pragma once

#include "game/shell/settings/SettingsToggleBoolVariable.h"

namespace Zentavo::UI {

// The music switch: music on or off, logged.
class MusicSettingsToggleBoolVariable final : public SettingsToggleBoolVariable {
public:
    void OnValueChanged(bool value) override;
};

} // namespace Zentavo::UI
