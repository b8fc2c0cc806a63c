#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The daily-rewards popup, built from its layout and registered under its popup name.
class DailyRewardsScreens {
public:
    DailyRewardsScreens() = delete;

    static void Register();
    static void BuildDailyRewardsPopUp(engine::GameObject& root);
};

} // namespace Zentavo::UI
