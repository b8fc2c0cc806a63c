#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The popups of prices the player cannot pay and of skippable cool-downs, built from their layouts
// (content/ui/<popup name>.json) and registered under their popup names.
class SpendPopUpTemplates {
public:
    SpendPopUpTemplates() = delete;

    static void Register();

    static void BuildLocalCurrencyNotAvailable(engine::GameObject& root);
    static void BuildFuelCurrencyNotAvailable(engine::GameObject& root);
    static void BuildSkipCooldownPopup(engine::GameObject& root);
};

} // namespace Zentavo::UI
