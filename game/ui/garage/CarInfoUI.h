#pragma once

#include "game/foundation/common/CarEnums.h"
#include "game/ui/garage/CarInfoBaseUI.h"
#include "game/ui/garage/CarUI_ElementBase.h"

#include <vector>

namespace Zentavo::CarSystem {
class PerformancePart;
}

namespace Zentavo::UI {

class LayoutHelperManager;

// The information panel of one car on the garage screens; it follows the car's upgrades, fitted
// parts and stars while it is shown.
class CarInfoUI : public CarUI_ElementBase {
public:
    CarInfoUI() = default;
    CarInfoUI(const CarInfoUI& other) = default;

    CarInfoBaseUI carInfoBaseUI;
    std::vector<engine::WeakRef<LayoutHelperManager>> layoutHelperManagers;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCarValues() override;

private:
    void RebuildLayouts();
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnPartInstalled(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot,
                         CarSystem::PerformancePart* part);
    void OnPartRemoved(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type, int slot);
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
    void RewriteVehiclePoints(const CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
