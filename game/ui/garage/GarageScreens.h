#pragma once

#include "game/foundation/common/CarEnums.h"

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

// The garage screens: the main menu over the garage scene, the upgrade screen
// and its per-type sub-views, and the garage inventory, move, swap and
// star-up popups. Register adds their builders and popup templates once at start-up; each builder adds
// the managers to a view or popup built from its layout and wires them by child path.
class GarageScreens {
public:
    GarageScreens() = delete;

    static void Register();

    static void BuildMainMenuView(engine::GameObject& view);
    static void BuildUpgradeView(engine::GameObject& view);
    static void BuildUpgradeSubView(engine::GameObject& view, Common::CarUpgradeType type);
    static void BuildGarageInventoryPopup(engine::GameObject& root);
    static void BuildGarageMoveYourCarPopup(engine::GameObject& root);
    static void BuildGarageIsFullPopup(engine::GameObject& root);
    static void BuildStarUpPopup(engine::GameObject& root);
    static void BuildSelectPerformancePartPopup(engine::GameObject& root);
};

} // namespace Zentavo::UI
