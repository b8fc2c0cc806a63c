#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The customize view of the main menu, with its item toggles and cart lines: registered once at
// start-up.
class CustomizationScreens {
public:
    CustomizationScreens() = delete;

    static constexpr const char* ViewName = "CustomizeView";
    static constexpr const char* ToggleLayout = "CustomizationToggle";
    static constexpr const char* CartItemLayout = "CustomizationCartItem";

    static void Register();
    static void BuildCustomizeView(engine::GameObject& view);
};

} // namespace Zentavo::UI
