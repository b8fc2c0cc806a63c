#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerIuPdate.h"

namespace engine {
class Text;
}

namespace Zentavo::UI {

// The settings screen: shows the game's version and the player's backend id, and saves the
// settings when it closes (each switch only changes its setting).
class SettingsViewManager final : public ViewManagerIuPdate {
public:
    engine::WeakRef<engine::Text> versionText;
    engine::WeakRef<engine::Text> userIdText;

    SettingsViewManager() = default;
    SettingsViewManager(const SettingsViewManager& other)
        : ViewManagerIuPdate(other), versionText(other.versionText), userIdText(other.userIdText) {}

    void OnEnableInit() override;
    void OnDisableInit() override;
};

} // namespace Zentavo::UI
