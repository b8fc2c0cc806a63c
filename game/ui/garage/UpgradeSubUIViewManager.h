#pragma once

#include "engine/core/GameObject.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

class CarStatSlidersUI;
class PerformancePartsManagerUI;
class CardElementParentContainer;
class UpgradeCarButton;
class UpgradeViewManager;

// One upgrade type's part of the upgrade screen: the stat bars previewing that type, its upgrade
// button and the card standing. Showing it turns the garage camera to the upgrade angle.
class UpgradeSubUIViewManager : public ViewManagerBase, public Interface::IUpdateInit {
public:
    UpgradeSubUIViewManager() = default;
    UpgradeSubUIViewManager(const UpgradeSubUIViewManager& other) = default;

    Common::CarUpgradeType carUpgradeType = Common::CarUpgradeType::ENGINE;
    engine::WeakRef<UpgradeCarButton> upgradeCarButton;
    engine::WeakRef<CarStatSlidersUI> carStatSlidersUI;
    engine::WeakRef<PerformancePartsManagerUI> performancePartsManagerUI;
    engine::WeakRef<UpgradeViewManager> upgradeViewManager;
    engine::WeakRef<CardElementParentContainer> cardElementParentContainer;
    // Where this type's upgrade button, countdown and skip button stand; the upgrade screen shows
    // or hides it with the type's state.
    engine::WeakRef<engine::GameObject> upgradeArea;

    void OnEnableInit() override;
    void OnDisableInit() override;
    // Ticks the upgrade countdown.
    void UpdateInit(float deltaTime) override;
};

} // namespace Zentavo::UI
