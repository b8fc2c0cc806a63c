#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/common/CarEnums.h"
#include "game/ui/garage/CarUI_ElementBase.h"

#include <memory>

namespace engine {
class Button;
}

namespace Zentavo::UI {

// One upgrade type's tab on the upgrade screen with the stage reached; full at the top stage.
// The tab's button opens the type's sub-view through the navigation graph.
class UpgradeTypeButton : public CarUI_ElementBase {
public:
    UpgradeTypeButton() = default;
    UpgradeTypeButton(const UpgradeTypeButton& other) = default;

    Common::CarUpgradeType upgradeType = Common::CarUpgradeType::ENGINE;
    engine::WeakRef<engine::Text> levelText;
    engine::WeakRef<engine::Image> notificationIcon;
    std::shared_ptr<engine::Sprite> notificationSprite;
    std::shared_ptr<engine::Sprite> fullSprite;
    engine::WeakRef<engine::Button> button;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void SetActiveCarValues() override;
    void OnClick();

    // The type's name as the upgrade screen logs it: "engine", "gearbox" ...
    static std::string LowerCaseName(Common::CarUpgradeType type);

private:
    void OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type);
};

} // namespace Zentavo::UI
