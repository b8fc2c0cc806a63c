#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The car-unlock scene's view with its panel animation: registered once at start-up, after the
// store's screens, whose view it completes.
class CarUnlockScreens {
public:
    CarUnlockScreens() = delete;

    static constexpr const char* ViewName = "CarUnlockView";
    static constexpr int StarPlaces = 6;

    static void Register();
    static void BuildCarUnlockView(engine::GameObject& view);
};

} // namespace Zentavo::UI
