/*
 * Keeps a pair of unit toggles and the metric setting in step. OnEnable shows the stored unit
 * first and only then listens to the km/h toggle, so showing the unit does not write it back. From
 * then on each change of that toggle sets the variable, until OnDisable stops listening.
 */
#include "game/shell/settings/Settings_KmhMpHToggleContainer.h"

#include "engine/ui/Toggle.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

namespace Zentavo::UI {

namespace {

Common::BoolVariable* IsKmh() {
    const Common::SettingsVariablesHolder_SO* settings =
        Common::GlobalVariablesHolder_SO::Instance().GetSettingsVariablesHolder();
    return settings != nullptr ? settings->IsMetricKMH() : nullptr;
}

} // namespace

void Settings_KmhMpHToggleContainer::OnEnable() {
    const Common::BoolVariable* kmh = IsKmh();
    // Without the setting, km/h is shown. A stored false gives index 1, which is skipped below if
    // the list holds only one toggle.
    activeToggleIndex = kmh == nullptr || kmh->Value ? 0 : 1;
    if (activeToggleIndex < static_cast<int>(toggles.size())) {
        if (engine::Toggle* toggle = toggles[static_cast<std::size_t>(activeToggleIndex)].get()) {
            toggle->SetIsOn(true);
        }
    }
    // The km/h toggle speaks for both: in their group, mph on is km/h off.
    if (!toggles.empty() && !listening) {
        if (engine::Toggle* kmhToggle = toggles.front().get()) {
            kmhToggle->onValueChanged.Subscribe(this, &Settings_KmhMpHToggleContainer::OnKmhToggle);
            // Set only once a live toggle has been subscribed to, so an enable that finds none
            // leaves the next one free to try again.
            listening = true;
        }
    }
}

void Settings_KmhMpHToggleContainer::OnDisable() {
    if (listening && !toggles.empty()) {
        if (engine::Toggle* kmhToggle = toggles.front().get()) {
            kmhToggle->onValueChanged.Unsubscribe(this, &Settings_KmhMpHToggleContainer::OnKmhToggle);
        }
    }
    // Cleared even when the toggle is already gone, so that the next enable can subscribe to a new
    // one.
    listening = false;
}

void Settings_KmhMpHToggleContainer::OnKmhToggle(bool isOn) {
    ChangeIsKmH(isOn);
}

void Settings_KmhMpHToggleContainer::ChangeIsKmH(bool isKmh) {
    if (Common::BoolVariable* kmh = IsKmh()) {
        // Only the variable changes here; the settings view asks for the save when it closes.
        kmh->Value = isKmh;
    }
}

} // namespace Zentavo::UI
