#pragma once

#include "engine/core/GameObject.h"
#include "game/foundation/common/CarEnums.h"
#include "game/ui/garage/CarUI_ElementBase.h"

#include <memory>

namespace engine {
class Button;
}

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

class ButtonWithPrice;
class SkipCooldownButton;
class UnbiasedTimerNewUI;

// The button that buys the next stage of one upgrade type for cash: its price while the stage is
// open, the countdown and the skip button while the stage is being fitted. The catalogue takes the
// cash and fits the stage; this button only asks, or opens the missing-cash popup.
class UpgradeCarButton : public CarUI_ElementBase {
public:
    UpgradeCarButton() = default;
    UpgradeCarButton(const UpgradeCarButton& other) = default;

    engine::WeakRef<ButtonWithPrice> buttonWithPrice;
    engine::WeakRef<UnbiasedTimerNewUI> unbiasedTimerProxyWithUpgradeVariable;
    engine::WeakRef<SkipCooldownButton> skipCooldownButton;
    engine::WeakRef<engine::GameObject> counterTimer;
    Common::CarUpgradeType activeUpgradeType = Common::CarUpgradeType::ENGINE;
    engine::WeakRef<engine::Button> button;
    std::shared_ptr<Common::UnbiasedTimerObject> upgradeTimer;
    bool canUpgrade = true;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCarValues() override { UpdateButtonState(); }
    void SetActiveUpgradeType(Common::CarUpgradeType type);
    void UpdateButtonState();
    void OnClick();

private:
    void SetTimerFace(bool on);
    void OnUpgradeEvent(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
