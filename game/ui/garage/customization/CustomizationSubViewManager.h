#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <vector>

namespace engine {
class GameObject;
class ToggleGroup;
class Transform;
} // namespace engine

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
class CarDatabase_SO;
class CustomizationApplyManager_Base;
class CustomizationGroup;
class CustomizationItem;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CustomizationTabButton;
class CustomizationToggle;
class LayoutHelperManager;

// One tab of the customize view: the items of one kind for the active car, as toggles. Choosing
// one shows it on the car at once; an owned item becomes the car's choice, a locked one goes to the
// cart. Closing the view puts the car's chosen items back on it.
class CustomizationSubViewManager : public ViewManagerBase {
public:
    Common::CustomizationType customizationType = Common::CustomizationType::BodyColor;
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;
    engine::WeakRef<engine::GameObject> customizationToggle;
    engine::WeakRef<engine::Transform> toggleParentTransform;
    engine::WeakRef<engine::ToggleGroup> toggleGroup;
    // The tab that opens this kind, told the car's group and worn item.
    engine::WeakRef<CustomizationTabButton> tabButton;

    CustomizationSubViewManager() = default;
    CustomizationSubViewManager(const CustomizationSubViewManager& other);

    void FirstInit() override;
    void OnEnableInit() override;
    // The customize view closes: the car shows its chosen items again and the toggles go.
    void OnCustomizationPanelClosed();

    // Where an item's toggle goes.
    virtual engine::Transform* GetParent(const CarSystem::CustomizationItem& item);

    void ApplyCustomizationItem(CarSystem::CustomizationItem& item);

    CarSystem::CustomizationItem* AppliedItemBefore() const { return appliedItemBefore; }
    CarSystem::CustomizationGroup* CustomizationGroup() const { return customizationGroup; }
    const std::vector<CustomizationToggle*>& CustomizationToggleList() const {
        return customizationToggleList;
    }

protected:
    void RemapReferences(const engine::CloneMap& map) override;
    virtual void RebuildLayout();

    CarSystem::CustomizationGroup* customizationGroup = nullptr;

private:
    void BuildToggles();
    void TellTab();
    void Subscribe();
    void Unsubscribe();
    void OnSetToSavedItemByType(Common::CustomizationType type);
    void OnSetToSavedItemFromPurchase(CarSystem::CustomizationItem* item);
    // The active car's applier of that kind; nullptr when the car has no model in the scene.
    static CarSystem::CustomizationApplyManager_Base* ApplierOf(CarSystem::CarDatabase_SO& car,
                                                                Common::CustomizationType type);

    CarSystem::CustomizationItem* appliedItemBefore = nullptr;
    CarSystem::CustomizationApplyManager_Base* customizationApplyManager = nullptr;
    CarSystem::CarDatabase_SO* activeCarDatabase = nullptr;
    std::vector<CustomizationToggle*> customizationToggleList;
    CarSystem::AllCarsDatabase_SO* allCarsDatabase = nullptr;
};

} // namespace Zentavo::UI
