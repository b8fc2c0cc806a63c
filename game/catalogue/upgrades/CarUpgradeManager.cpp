/*
 * Turns upgrade requests into paid stages. A request passes the state test, then the wallet, and
 * then either raises the stage at once or starts a countdown that the timers map ties to its car
 * and type. A countdown that ends comes back through the timer event, or at start-up through the
 * pass over saved timers; both lead to OnUpgradeCarAfterTimer. A raised stage gets its new price
 * before the upgrade event goes out, and the cars are saved after that.
 */
#include "game/catalogue/upgrades/CarUpgradeManager.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradePriceCalculator.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"

namespace Zentavo::CarSystem {

namespace {

void SaveAllCarsNow() {
    SaveSystem::SaveManager::Instance().SaveAllCarsDatabase();
}

} // namespace

CarUpgradeManager::~CarUpgradeManager() {
    // A timer is shared with its car and can outlive this manager, so the subscription is dropped
    // here; otherwise the timer would call a destroyed object when it ends.
    for (auto& [key, upgrade] : timers) {
        upgrade.timer->OnTimerFinished.Unsubscribe(this, &CarUpgradeManager::OnTimerIsDoneForUnbiasedObject);
    }
}

void CarUpgradeManager::InitAwake() {
    // Saved countdowns are settled first, so the price pass sees the stages they have reached.
    DealWithSavedUpgradeTimers();
    CalculateUnlockedCarPricesOnInit();
}

void CarUpgradeManager::OnEnableInit() {
    EventManager::OnUpgradeCar.Subscribe(this, &CarUpgradeManager::OnUpgradeCar);
    EventManager::OnUnlockCar.Subscribe(this, &CarUpgradeManager::OnUnlockCar);
}

void CarUpgradeManager::OnDisableInit() {
    EventManager::OnUpgradeCar.Unsubscribe(this, &CarUpgradeManager::OnUpgradeCar);
    EventManager::OnUnlockCar.Unsubscribe(this, &CarUpgradeManager::OnUnlockCar);
}

std::string CarUpgradeManager::TimerId(const CarDatabase_SO& car, Common::CarUpgradeType upgradeType) {
    return "ut_" + car.IdText() + std::to_string(Common::EnumToInt(upgradeType));
}

void CarUpgradeManager::Watch(const std::shared_ptr<Common::UnbiasedTimerObject>& timer, CarDatabase_SO& car,
                              Common::CarUpgradeType upgradeType) {
    // The key is the timer's address because the finish event hands back only a reference to the
    // timer. The shared pointer in the entry keeps that address from being freed and reused while
    // the timer is watched.
    timers[timer.get()] = TimedUpgrade{timer, &car, upgradeType};
    timer->OnTimerFinished.Subscribe(this, &CarUpgradeManager::OnTimerIsDoneForUnbiasedObject);
}

void CarUpgradeManager::OnUpgradeCar(CarDatabase_SO* car, Common::CarUpgradeType upgradeType) {
    if (car == nullptr) {
        return;
    }
    UpgradeVariable& variable = car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType);
    // The button tests the state; an upgrade that is not Available is refused here too, before any
    // cash is taken, so a second request for a stage in progress or a maxed type costs nothing.
    if (variable.GetCarUpgradeState() != CarUpgradeState::Available) {
        return;
    }
    // This call also takes the cash, so it has to stay the last test that can refuse the request:
    // a return after it would leave the player charged for nothing.
    if (!Common::Currency::LocalCurrencyManager_SO::Instance().IsCurrencyEnoughToSpend(
            Common::LocalCurrencyType::CASH, variable.UpgradePrice(), true)) {
        return;
    }
    const float seconds = GetUpgradeSeconds(*car, upgradeType);
    // A waiting time of zero or less completes the stage within the request. Otherwise the cash is
    // paid now and the stage is raised only when the countdown ends.
    if (seconds > 0.0f) {
        variable.SetUpgradeTimer(TimerId(*car, upgradeType), seconds);
        Watch(variable.UpgradeTimer(), *car, upgradeType);
        EventManager::CarUpgradeTimerStarted(car, upgradeType);
    } else {
        variable.Upgrade();
        // The price is worked out from the stage the variable holds, so it has to follow Upgrade.
        // Listeners of the event then find both the stage and its price up to date.
        CarUpgradePriceCalculator::SetUpgradePrice(*car, upgradeType);
        EventManager::CarUpgraded(car, upgradeType);
    }
    SaveAllCarsNow();
}

void CarUpgradeManager::OnUnlockCar(CarDatabase_SO* car) {
    if (car != nullptr) {
        CarUpgradePriceCalculator::SetCarPrices(*car);
    }
}

float CarUpgradeManager::GetUpgradeSeconds(const CarDatabase_SO& car,
                                           Common::CarUpgradeType upgradeType) const {
    const UpgradeVariable& variable =
        car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType);
    // The table is read by class, then by the internal level cut to a whole number, so a level of
    // 2.9 reads entry 2. An index outside the table throws.
    const auto& waitingTimes = car.Constants().CarConstantsHolder().UpgradeWaitingTimes();
    return waitingTimes.at(static_cast<std::size_t>(car.CarClass()))
        .at(static_cast<std::size_t>(static_cast<int>(variable.InternalLevel())));
}

void CarUpgradeManager::OnTimerIsDoneForUnbiasedObject(Common::UnbiasedTimerObject& timer) {
    timer.OnTimerFinished.Unsubscribe(this, &CarUpgradeManager::OnTimerIsDoneForUnbiasedObject);
    const auto found = timers.find(&timer);
    if (found == timers.end()) {
        return;
    }
    // Taken by value because the erase destroys the entry. The copy's shared pointer also keeps
    // the timer alive while its status is set and the car's variable clears it.
    const TimedUpgrade upgrade = found->second;
    timers.erase(found);
    timer.SetStatus(Common::UnbiasedTimerStatus::USER_HAS_SEEN);
    OnUpgradeCarAfterTimer(*upgrade.car, upgrade.upgradeType);
}

void CarUpgradeManager::OnUpgradeCarAfterTimer(CarDatabase_SO& car, Common::CarUpgradeType upgradeType) {
    UpgradeVariable& variable = car.GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(upgradeType);
    // Saving comes last so that the cleared timer and the raised stage are written together; a
    // save that still held the finished timer would raise the stage again at the next start.
    variable.ClearTimer();
    variable.Upgrade();
    CarUpgradePriceCalculator::SetUpgradePrice(car, upgradeType);
    EventManager::CarUpgraded(&car, upgradeType);
    SaveAllCarsNow();
}

void CarUpgradeManager::DealWithSavedUpgradeTimers() {
    AllCarsDatabase_SO* database = AllCarsDatabase_SO::Instance();
    for (const Common::CarUpgradeType type : Common::EnumValues<Common::CarUpgradeType>()) {
        for (CarDatabase_SO* car : database->GetUnlockedCars()) {
            UpgradeVariable& variable = car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type);
            const std::shared_ptr<Common::UnbiasedTimerObject> timer = variable.UpgradeTimer();
            if (timer == nullptr) {
                continue;
            }
            // A countdown that ran out is completed directly and never enters the map. One with
            // time left is watched first and only then handed to the common timer list.
            if (timer->IsTimerZero()) {
                timer->SetStatus(Common::UnbiasedTimerStatus::USER_HAS_SEEN);
                OnUpgradeCarAfterTimer(*car, type);
            } else {
                Watch(timer, *car, type);
                Common::EventManager::AddUnbiasedTimedObjectToList(timer, false);
            }
        }
    }
}

void CarUpgradeManager::CalculateUnlockedCarPricesOnInit() {
    for (CarDatabase_SO* car : AllCarsDatabase_SO::Instance()->GetUnlockedCars()) {
        CarUpgradePriceCalculator::SetCarPrices(*car);
    }
}

} // namespace Zentavo::CarSystem
