/*
 * Listens for car upgrades while enabled and answers one on the active car by pressing the tab of
 * the cheapest upgrade type.
 */
#include "game/ui/garage/EnableLowestUpgradeTypeOnUpgrade.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"

namespace Zentavo::UI {

void EnableLowestUpgradeTypeOnUpgrade::OnEnableInit() {
    ElementBase::OnEnableInit();
    CarSystem::EventManager::OnCarUpgraded.Subscribe(this, &EnableLowestUpgradeTypeOnUpgrade::OnCarUpgraded);
}

void EnableLowestUpgradeTypeOnUpgrade::OnDisableInit() {
    ElementBase::OnDisableInit();
    CarSystem::EventManager::OnCarUpgraded.Unsubscribe(this,
                                                       &EnableLowestUpgradeTypeOnUpgrade::OnCarUpgraded);
}

void EnableLowestUpgradeTypeOnUpgrade::OnCarUpgraded(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType) {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    // An upgrade of some other car must not switch tabs, so it is dropped here.
    if (car == nullptr || allCars == nullptr || car != allCars->ActiveCarDatabase()) {
        return;
    }
    // The enum value is the index into uiButtons, so type 2 presses uiButtons[2]; it must stay
    // below UpgradeTypeCount, 6.
    const auto cheapest =
        static_cast<std::size_t>(CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car));
    if (engine::Button* tab = uiButtons[cheapest].get()) {
        tab->Press();
    }
}

} // namespace Zentavo::UI
