#pragma once

#include "engine/ui/Button.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <array>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

// After each upgrade of the active car, moves the upgrade screen on to the type that is now the
// cheapest, by pressing that type's tab.
class EnableLowestUpgradeTypeOnUpgrade : public ElementBase {
public:
    static constexpr int UpgradeTypeCount = 6;

    EnableLowestUpgradeTypeOnUpgrade() = default;
    EnableLowestUpgradeTypeOnUpgrade(const EnableLowestUpgradeTypeOnUpgrade& other) = default;

    std::array<engine::WeakRef<engine::Button>, UpgradeTypeCount> uiButtons;

    void OnEnableInit() override;
    void OnDisableInit() override;

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
};

} // namespace Zentavo::UI
