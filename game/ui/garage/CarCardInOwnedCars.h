#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "game/shell/ui/ElementBase.h"
#include "game/ui/garage/CarInfoBaseUI.h"

#include <string>
#include <vector>

namespace Zentavo::CarSystem {
class CarDatabase_SO;
}

namespace Zentavo::UI {

class CardCountProgressorUI;
class GoToViewButton;
class LayoutHelperManager;

// One version (street, drift or drag) of a car model in the owned-cars list: unlocked, locked with
// cards or locked without, its card progress and stars, and whether it has an upgrade to buy. A tap
// leads an owned car to its upgrades and any other car to the all-cars store filtered to its class.
class CarCardInOwnedCars : public ElementBase {
public:
    // A navigation button of the graph: the view it leads to.
    struct ButtonData {
        std::string buttonName;
        std::string buttonCategory;
    };

    CarCardInOwnedCars() = default;
    CarCardInOwnedCars(const CarCardInOwnedCars& other) = default;

    engine::WeakRef<CardCountProgressorUI> cardCountProgressorUI;
    engine::WeakRef<engine::GameObject> availableCardCountParent;
    engine::WeakRef<engine::GameObject> startsParent;
    engine::WeakRef<engine::GameObject> lockedButHasCardsBG;
    engine::WeakRef<engine::GameObject> lockedAndHasNoCardsBG;
    engine::WeakRef<engine::GameObject> lockImage;
    CarInfoBaseUI carInfoBaseUI;
    std::vector<engine::WeakRef<LayoutHelperManager>> layoutHelperManagers;
    engine::WeakRef<engine::GameObject> carUpgradableIcon;
    engine::WeakRef<GoToViewButton> goToViewButton;
    ButtonData upgradeViewButtonData{"Upgrade", "Main Menu"};
    ButtonData storeViewButtonData{"AllCars", "Store"};

    // Adds the card to an object laid out like the OwnedCarsCard layout.
    static CarCardInOwnedCars* Attach(engine::GameObject& object);

    void OnEnableInit() override;
    void OnDisableInit() override;
    void Init(CarSystem::CarDatabase_SO* car);
    void OnCardClick();
    void OnWhereToGetThisCardButtonClicked();

    CarSystem::CarDatabase_SO* Car() const { return carDatabase; }
    bool GoesToUpgrades() const { return goUpgradeView; }

private:
    void SetLockDisplay();

    CarSystem::CarDatabase_SO* carDatabase = nullptr;
    bool goUpgradeView = false;
};

} // namespace Zentavo::UI
