/*
 * Keeps the fuel countdown in step with the wallet. Set-up fetches the wallet, its fuel variable
 * and the save manager; enabling then binds the saved timer and subscribes to currency changes. A
 * fuel change either clears the countdown at the ceiling or makes sure one is running, and a
 * finished timer adds the units earned. The wallet and the timer controller refer to the same
 * timer object, so the two are set and cleared together.
 */
#include "game/economy/currency/FuelCurrencyController.h"

#include "engine/log/Debug.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/UnbiasedTimerObjectNullCheckHelper.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Zentavo::Common {

void FuelCurrencyController::InitAwake() {
    // Cleared first, so that an early exit below leaves enabling and disabling without effect.
    isSetUp = false;
    try {
        saveManager = &SaveSystem::SaveManager::Instance();
        localCurrencyManager = &Currency::LocalCurrencyManager_SO::Instance();
        currencyVariable = localCurrencyManager->GetCurrencyVariable(LocalCurrencyType::FUEL);
    } catch (const std::exception& exception) {
        engine::Debug::LogException(exception, "setting up the fuel refill; fuel does not refill by itself");
        return;
    }
    if (currencyVariable == nullptr) {
        engine::Debug::LogError("the wallet has no fuel variable; fuel does not refill by itself");
        return;
    }
    unbiasedTimerController = std::make_unique<UnbiasedTimerController>(
        [this](UnbiasedTimerObject& timer) { return OnTimerFinished(timer); });
    isSetUp = true;
}

void FuelCurrencyController::OnEnableInit() {
    if (!isSetUp) {
        return;
    }
    // The saved timer is bound before the check for a missing one; otherwise that check would
    // start a new interval in place of the saved progress.
    if (localCurrencyManager->FuelUnbiasedTimerObject) {
        unbiasedTimerController->SetTimer(localCurrencyManager->FuelUnbiasedTimerObject, false);
    }
    unbiasedTimerController->OnEnableInit();
    DealWithTimerOnCurrencyChange();
    // Prevents a second subscription when enabling runs twice with no disabling in between.
    if (!listening) {
        EventManager::OnCurrencyChange.Subscribe(this,
                                                 &FuelCurrencyController::EventManager_OnCurrencyChange);
        listening = true;
    }
}

void FuelCurrencyController::OnDisableInit() {
    if (!isSetUp) {
        return;
    }
    unbiasedTimerController->OnDisableInit();
    if (listening) {
        EventManager::OnCurrencyChange.Unsubscribe(this,
                                                   &FuelCurrencyController::EventManager_OnCurrencyChange);
        listening = false;
    }
}

void FuelCurrencyController::EventManager_OnCurrencyChange(LocalCurrencyType type, double) {
    if (type == LocalCurrencyType::FUEL) {
        DealWithTimerOnCurrencyChange();
    }
}

void FuelCurrencyController::DealWithTimerOnCurrencyChange() {
    if (Fuel() >= Currency::LocalCurrencyManager_SO::MaxFuelAmount) {
        localCurrencyManager->FuelUnbiasedTimerObject.reset();
        ReleaseCountdown();
        SaveGlobalVariables();
        return;
    }
    // Spending more fuel during a countdown must not restart it, or frequent spending would keep
    // pushing the next unit away.
    if (unbiasedTimerController->HasTimer()) {
        return;
    }
    auto countdown =
        UnbiasedTimerObject::CreateTimerObject(std::string(TimerId), static_cast<float>(Interval));
    localCurrencyManager->FuelUnbiasedTimerObject = countdown;
    unbiasedTimerController->SetTimer(countdown, false);
    SaveGlobalVariables();
}

bool FuelCurrencyController::OnTimerFinished(UnbiasedTimerObject&) {
    const double fuel = Fuel();
    const int intervals = UnbiasedTimerObjectNullCheckHelper::HowManyIntervalPassed(
        localCurrencyManager->FuelUnbiasedTimerObject, Interval);
    // Room is counted in whole units: with a ceiling of 10 and fuel at 7, five passed intervals
    // add only 3. Above the ceiling the room is negative and nothing is added.
    const double room = Currency::LocalCurrencyManager_SO::MaxFuelAmount - std::trunc(fuel);
    const double refill = std::min(room, static_cast<double>(intervals));
    if (refill >= 1.0) {
        localCurrencyManager->Add(LocalCurrencyType::FUEL, refill);
    }
    SaveGlobalVariables();
    // Fuel is read again because the refill may have just changed it.
    if (Fuel() < Currency::LocalCurrencyManager_SO::MaxFuelAmount) {
        // What passed of the last interval before the refill is dropped: the next unit is a whole
        // interval away.
        unbiasedTimerController->ResetTimer(static_cast<float>(Interval));
        return false;
    }
    localCurrencyManager->FuelUnbiasedTimerObject.reset();
    ReleaseCountdown();
    return true;
}

double FuelCurrencyController::Fuel() const {
    return currencyVariable->Value;
}

void FuelCurrencyController::ReleaseCountdown() {
    if (unbiasedTimerController->HasTimer()) {
        // The callers have already dropped the wallet's reference, so this one is taken before the
        // controller lets go of its own.
        releasedTimer = unbiasedTimerController->unbiasedTimerObject;
        unbiasedTimerController->ReleaseTimer();
    }
}

void FuelCurrencyController::SaveGlobalVariables() const {
    if (auto* globals = saveManager->GlobalVariables()) {
        globals->SaveAtEndOfTheFrame();
    }
}

} // namespace Zentavo::Common
