#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <array>
#include <vector>

namespace engine {
struct ButtonMessage;
}

namespace Zentavo::CarSystem {
class CarDatabase_SO;
class PerformancePart;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CarUI_ElementBase;
class CardElementParentContainer;
class TextAnimator;

// The upgrade screen around its per-type sub-views: the active car's widgets, the vehicle points
// now and after one more stage, and which of upgrade button, star-up button and card standing the
// chosen type shows. It opens on the cheapest open type.
class UpgradeViewManager : public ViewManagerBase {
public:
    static constexpr const char* OpenUpgradeEventPrefix = "OpenUPG_";

    UpgradeViewManager() = default;
    UpgradeViewManager(const UpgradeViewManager& other) = default;

    std::vector<engine::WeakRef<CarUI_ElementBase>> carUIs;
    engine::WeakRef<engine::GameObject> upgradeButton;
    engine::WeakRef<engine::GameObject> carCardElementParentContainer;
    engine::WeakRef<engine::Text> currentVPText;
    engine::WeakRef<engine::Text> nextVPText;
    engine::WeakRef<engine::GameObject> triangleAnimator;
    engine::WeakRef<engine::GameObject> starUpButton;
    Common::CarUpgradeType activeCarUpgradeType = Common::CarUpgradeType::ENGINE;
    engine::WeakRef<CardElementParentContainer> cardElementParentContainer;
    engine::WeakRef<TextAnimator> currentVPTextAnimator;
    engine::WeakRef<TextAnimator> nextVPTextAnimator;
    // One mark per type button, in upgrade-type order: the chosen type's is shown.
    std::array<engine::WeakRef<engine::GameObject>, 6> selectedTypeMarks;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveUpgradeType(Common::CarUpgradeType type);
    void SetButtonVisibility(Common::CarUpgradeType type);
    void SetVehiclePointLine();
    void BackFromUpgrade();

private:
    engine::Routine OpenCheapestTypeNextFrame();
    void OnButtonMessage(const engine::ButtonMessage& message);
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                         CarSystem::PerformancePart* part);
    void OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot);
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
