#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The store's screens, its offer cards and its popups: registered once at start-up.
class StoreScreens {
public:
    StoreScreens() = delete;

    static void Register();

    static void BuildStoreView(engine::GameObject& view);
    static void BuildCarsStoreView(engine::GameObject& view);
    static void BuildOffersStoreView(engine::GameObject& view);
    static void BuildFreeRewardsView(engine::GameObject& view);
    static void BuildAllCarsStoreView(engine::GameObject& view);
    static void BuildCarUnlockView(engine::GameObject& view);
};

} // namespace Zentavo::UI
