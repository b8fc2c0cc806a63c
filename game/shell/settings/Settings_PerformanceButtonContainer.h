#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

#include <vector>

namespace engine {
class Toggle;
}

namespace Zentavo::UI {

// The graphics-quality toggles, one per level in level order, in one toggle group: the saved level's
// toggle is on, and switching levels applies the new one (one click sound, one settings change).
class Settings_PerformanceButtonContainer final : public ElementBase {
public:
    std::vector<engine::WeakRef<engine::Toggle>> toggles;

    Settings_PerformanceButtonContainer() = default;
    Settings_PerformanceButtonContainer(const Settings_PerformanceButtonContainer& other)
        : ElementBase(other), toggles(other.toggles) {}

    void FirstInit() override;
    void ChangeQualityLevel(int index);

private:
    void OnToggleChanged(bool isOn);
};

} // namespace Zentavo::UI
