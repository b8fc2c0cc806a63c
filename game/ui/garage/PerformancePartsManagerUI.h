#pragma once

#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/shell/ui/ElementBase.h"

#include <array>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

class AdvantagesUI;
class PerformancePartNotificationUI;
class PerformancePartUI;

// The performance-part block of an upgrade sub-view: the type's name, its stage line and the
// stats it improves, and the type's five part slots.
class PerformancePartsManagerUI : public ElementBase {
public:
    static constexpr int SlotCount = 5;

    PerformancePartsManagerUI() = default;
    PerformancePartsManagerUI(const PerformancePartsManagerUI& other) = default;

    engine::WeakRef<engine::Text> upgradeTypeNameText;
    engine::Color maxedOutColor{1.0f, 0.702f, 0.0f};
    engine::Color standartColor{1.0f, 1.0f, 1.0f};
    engine::WeakRef<engine::Text> stageText;
    std::array<engine::WeakRef<PerformancePartUI>, SlotCount> upgradePartUIList;
    engine::WeakRef<AdvantagesUI> advantagesUI;
    // Points at the first free slot a part the player owns could fill.
    engine::WeakRef<PerformancePartNotificationUI> performancePartNotificationUI;
    Common::CarUpgradeType carUpgradeType = Common::CarUpgradeType::ENGINE;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(Common::CarUpgradeType type);
    void SetStageLine();

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
