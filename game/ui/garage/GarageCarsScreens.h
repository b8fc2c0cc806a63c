#pragma once

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

class MainMenuViewManager;
class UpgradeViewManager;
class PerformancePartsManagerUI;

// The garage's car screens beyond the main menu and the upgrade screen: the owned-cars list, the
// choice of a car for a race, and the marks that draw the player to an upgrade or a part to fit. Register
// adds their builders and popup templates once at start-up; the Add functions wire the marks into the views
// the garage screens build.
class GarageCarsScreens {
public:
    GarageCarsScreens() = delete;

    static void Register();

    static void BuildSelectCarPopup(engine::GameObject& root);
    static void BuildOwnedCarsView(engine::GameObject& view);
    // The race-category view's "SelectCar" button opens the car choice.
    static void AddSelectCarButton(engine::GameObject& categoryView);
    // The upgrade button's mark on the main menu ("Upgrade/Mark").
    static void AddMenuMarks(engine::GameObject& mainMenuView, MainMenuViewManager& manager);
    // The type tabs' marks ("Types/Type<n>/UpgradeMark" and ".../PartMark").
    static void AddUpgradeMarks(engine::GameObject& upgradeView, UpgradeViewManager& manager);
    // The free-slot mark of a part block ("Slots/Slot<n>/Fill").
    static void AddFreeSlotMark(engine::GameObject& partsBlock, PerformancePartsManagerUI& parts);
};

} // namespace Zentavo::UI
