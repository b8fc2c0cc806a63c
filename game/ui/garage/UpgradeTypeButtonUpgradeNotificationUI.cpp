/*
 * Lights the mark of the one upgrade type that GetLowestPriceCarUpgradeType picks for the active
 * car, provided its stage is open and the cash suffices. Check runs on enable and after each
 * upgrade, and Hide puts out the mark kept in notificationGO.
 */
#include "game/ui/garage/UpgradeTypeButtonUpgradeNotificationUI.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/economy/LocalCurrencyManager_SO.h"

namespace Zentavo::UI {

void UpgradeTypeButtonUpgradeNotificationUI::OnEnableInit() {
    NotificationUI::OnEnableInit();
    CarSystem::EventManager::OnCarUpgraded.Subscribe(this,
                                                     &UpgradeTypeButtonUpgradeNotificationUI::OnCarUpgraded);
    Check();
}

void UpgradeTypeButtonUpgradeNotificationUI::OnDisableInit() {
    NotificationUI::OnDisableInit();
    CarSystem::EventManager::OnCarUpgraded.Unsubscribe(
        this, &UpgradeTypeButtonUpgradeNotificationUI::OnCarUpgraded);
    Hide();
}

void UpgradeTypeButtonUpgradeNotificationUI::Check() {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    if (car == nullptr) {
        return;
    }
    // Only this type is considered: if it turns out too dear or not Available, no other type is
    // tried in its place.
    const Common::CarUpgradeType cheapest = CarSystem::CarDatabaseHelper::GetLowestPriceCarUpgradeType(*car);
    const CarSystem::UpgradeVariable& variable =
        car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(cheapest);
    const bool affordable = Common::Currency::LocalCurrencyManager_SO::Instance().IsCurrencyEnoughToSpend(
        Common::LocalCurrencyType::CASH, variable.UpgradePrice(), false);
    if (!affordable || variable.GetCarUpgradeState() != CarSystem::CarUpgradeState::Available) {
        return;
    }
    // The enum value is the array index, so the marks must be laid out in upgrade-type order.
    engine::GameObject* mark = notifications[static_cast<std::size_t>(cheapest)].get();
    if (mark == nullptr) {
        return;
    }
    // Reached only when a new mark is certain; the previous one goes out first, or two could be
    // lit and only the newer remembered.
    Hide();
    notificationGO = mark;
    mark->SetActive(true);
    PlayTween(mark);
}

void UpgradeTypeButtonUpgradeNotificationUI::OnCarUpgraded(CarSystem::CarDatabase_SO*,
                                                           Common::CarUpgradeType) {
    // Check returns early without touching the lit mark, so it has to be cleared here; otherwise a
    // tab whose next stage is no longer affordable would stay marked.
    Hide();
    Check();
}

void UpgradeTypeButtonUpgradeNotificationUI::Hide() {
    if (engine::GameObject* mark = notificationGO.get()) {
        HideNotification(mark);
        mark->SetActive(false);
    }
    // With the reference cleared, a repeated Hide does nothing.
    notificationGO = nullptr;
}

} // namespace Zentavo::UI
