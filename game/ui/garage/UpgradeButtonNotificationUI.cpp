/*
 * Decides after a short delay whether to show the upgrade mark. Enabling, a change of active car
 * and the upgrade screen's back button each drop the pending wait and start a new one, so a burst
 * of events ends in a single check. Check can only show the mark; taking it away is left to Hide,
 * which runs on every restart and on disable.
 */
#include "game/ui/garage/UpgradeButtonNotificationUI.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/ui/garage/UpgradeTypeButtonPerformancePartNotificationUI.h"

namespace Zentavo::UI {

namespace {
using Events = CarSystem::EventManager;
// The check casts 0 to 5 to CarUpgradeType, so the types must be numbered from 0 without gaps, and
// a type numbered 6 or higher would be passed over.
constexpr int UpgradeTypeCount = 6;
} // namespace

void UpgradeButtonNotificationUI::OnEnableInit() {
    NotificationUI::OnEnableInit();
    StopAllCoroutines();
    StartCoroutine(CheckLater());
    Events::OnActiveCarChanged.Subscribe(this, &UpgradeButtonNotificationUI::OnActiveCarChanged);
    Events::OnUpgradeBackButtonClicked.Subscribe(this, &UpgradeButtonNotificationUI::Restart);
}

void UpgradeButtonNotificationUI::OnDisableInit() {
    NotificationUI::OnDisableInit();
    // Without this a check still waiting could bring the mark back after Hide.
    StopAllCoroutines();
    Hide();
    Events::OnActiveCarChanged.Unsubscribe(this, &UpgradeButtonNotificationUI::OnActiveCarChanged);
    Events::OnUpgradeBackButtonClicked.Unsubscribe(this, &UpgradeButtonNotificationUI::Restart);
}

// Stops at the first upgrade type that offers something, so the order of the types does not change
// the answer.
bool UpgradeButtonNotificationUI::HasSomethingToDo(CarSystem::CarDatabase_SO& car) {
    auto& wallet = Common::Currency::LocalCurrencyManager_SO::Instance();
    CarSystem::PerformancePartsManager* parts = UpgradeTypeButtonPerformancePartNotificationUI::GlobalParts();
    for (int index = 0; index < UpgradeTypeCount; ++index) {
        const auto type = static_cast<Common::CarUpgradeType>(index);
        const CarSystem::UpgradeVariable& variable =
            car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
        // Cash alone is not enough: the stage must also be Available, so an affordable stage in
        // another state does not count.
        const bool payable =
            wallet.IsCurrencyEnoughToSpend(Common::LocalCurrencyType::CASH, variable.UpgradePrice(), false) &&
            variable.GetCarUpgradeState() == CarSystem::CarUpgradeState::Available;
        // Without a parts manager the stages alone decide.
        if (payable || (parts != nullptr &&
                        UpgradeTypeButtonPerformancePartNotificationUI::HasPartToFit(car, type, *parts))) {
            return true;
        }
    }
    return false;
}

void UpgradeButtonNotificationUI::Check() {
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    engine::GameObject* mark = notificationGO.get();
    // Returns without touching the mark, which is why Restart hides it before a new check.
    if (car == nullptr || mark == nullptr || !HasSomethingToDo(*car)) {
        return;
    }
    mark->SetActive(true);
    PlayTween(mark);
}

void UpgradeButtonNotificationUI::Restart() {
    Hide();
    StopAllCoroutines();
    StartCoroutine(CheckLater());
}

void UpgradeButtonNotificationUI::OnActiveCarChanged(CarSystem::CarDatabase_SO*) {
    Restart();
}

void UpgradeButtonNotificationUI::Hide() {
    if (engine::GameObject* mark = notificationGO.get()) {
        HideNotification(mark);
        mark->SetActive(false);
    }
}

engine::Routine UpgradeButtonNotificationUI::CheckLater() {
    // The active car is looked up after the wait, so the check judges the car that is active by
    // then.
    co_await engine::WaitForSeconds{CheckDelaySeconds};
    Check();
}

} // namespace Zentavo::UI
