#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class Toggle;
}

namespace Zentavo::UI {

// The speed unit toggles (0 km/h, 1 mph): each time the component is enabled the saved unit's
// toggle is on; a change writes the unit straight into the setting, which the speed display reads.
class Settings_KmhMpHToggleContainer final : public engine::MonoBehaviour {
public:
    std::vector<engine::WeakRef<engine::Toggle>> toggles;
    int activeToggleIndex = 0;

    Settings_KmhMpHToggleContainer() = default;
    Settings_KmhMpHToggleContainer(const Settings_KmhMpHToggleContainer& other)
        : engine::MonoBehaviour(other), toggles(other.toggles), activeToggleIndex(other.activeToggleIndex) {}

    void OnEnable() override;
    void OnDisable() override;
    void ChangeIsKmH(bool isKmh);

private:
    void OnKmhToggle(bool isOn);
    bool listening = false;
};

} // namespace Zentavo::UI
