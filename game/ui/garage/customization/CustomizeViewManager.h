#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/garage/CarInfoBaseUI.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
struct ButtonMessage;
} // namespace engine

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
class CustomizationItem;
} // namespace Zentavo::CarSystem

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::UI {

class CustomizationCartManager;
class CustomizationSnapshotManager;
class CustomizationSubViewManager;
class LayoutHelperManager;

// The customize view of the main menu: one tab per kind of customization for the active car, the
// cart of the locked items the player tried on, and the way back, which asks first when the cart
// still holds something. Leaving puts the car's chosen items back on it and photographs the car.
class CustomizeViewManager final : public ViewManagerBase {
public:
    static constexpr const char* CartIsNotEmptyMessageKey = "CustomizationCartIsNotEmptyMessage";
    // The view's own back button: the framework's "Back" would leave before the cart is asked about.
    static constexpr const char* BackButtonName = "CustomizeBack";

    engine::WeakRef<CustomizationCartManager> customizationCartManager;
    engine::WeakRef<LayoutHelperManager> categoryButtonsLayoutHelperManager;
    engine::WeakRef<engine::GameObject> eventItemSelectedInfo;
    Common::MainMenuVariables_SO* mainMenuVariables_SO = nullptr;
    // One tab button per sub-view, in the same order.
    std::vector<engine::WeakRef<engine::Button>> tabButtons;
    engine::WeakRef<CustomizationSnapshotManager> customizationSnapshotManager;
    CarInfoBaseUI carInfoUI;

    CustomizeViewManager() = default;
    CustomizeViewManager(const CustomizeViewManager& other);

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    // Shows the tab at that index and hides the one shown before.
    void SelectTab(std::size_t index);
    void Back();

    const std::vector<CustomizationSubViewManager*>& SubViews() const {
        return customizationSubViewManagerList;
    }
    CustomizationSubViewManager* SelectedSubView() const;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnUIButtonMessage(const engine::ButtonMessage& message);
    void OnTryToAddCustomizationItemToCart(CarSystem::CustomizationItem* item, bool isSaved);
    void RefreshEventItemInfo();
    void SetRotateCameraAllowed(bool allowed);
    static void Leave();

    std::vector<CustomizationSubViewManager*> customizationSubViewManagerList;
    std::size_t selectedTab = 0;
    CarSystem::AllCarsDatabase_SO* allCarsDatabase = nullptr;
};

} // namespace Zentavo::UI
