#pragma once

#include "game/foundation/common/CarEnums.h"

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// The slot a part is chosen for: the car, the upgrade type and the slot index.
struct SelectPerformancePartPopUpData {
    CarSystem::CarDatabase_SO* CarDatabase = nullptr;
    Common::CarUpgradeType UpgradeType = Common::CarUpgradeType::ENGINE;
    int slotIndexToApplyPart = 0;
};

} // namespace Zentavo::UI
