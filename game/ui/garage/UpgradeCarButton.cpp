/*
 * Shows one upgrade type of the active car, either as a price to pay or as a running countdown
 * with a skip button. UpdateButtonState works out which from the upgrade's state and timer, and
 * SetTimerFace switches the objects. A click checks cash and state and then raises the upgrade
 * event, but does not redraw anything itself. The redraw comes from the upgraded, timer-started
 * and star-earned events, which are listened to between enable and disable.
 */
#include "game/ui/garage/UpgradeCarButton.h"

#include "engine/ui/Button.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/currency/CashCurrency.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/text/CurrencyStringConverter.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/ButtonWithPrice.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/spend/CurrencyNotAvailablePopUpHelper.h"
#include "game/ui/garage/spend/SkipCooldownButton.h"

namespace Zentavo::UI {

namespace {

using CarEvents = CarSystem::EventManager;

// Gives null only for a null car. The result points into the car's own upgrade holder, so callers
// ask for it anew instead of storing it.
const CarSystem::UpgradeVariable* VariableOf(const CarSystem::CarDatabase_SO* car,
                                             Common::CarUpgradeType type) {
    return car != nullptr ? &car->GetCarUpgradeVariablesHolder().GetUpgradeVariableByType(type) : nullptr;
}

} // namespace

// The click is subscribed once here and not on each enable, which would add a further subscription
// every time the button is shown.
void UpgradeCarButton::FirstInit() {
    if (engine::Button* own = button.get()) {
        own->onClick.Subscribe(this, &UpgradeCarButton::OnClick);
    }
}

void UpgradeCarButton::OnEnableInit() {
    CarUI_ElementBase::OnEnableInit();
    if (UnbiasedTimerNewUI* countdown = unbiasedTimerProxyWithUpgradeVariable.get()) {
        countdown->OnEnableInit();
    }
    CarEvents::OnCarUpgraded.Subscribe(this, &UpgradeCarButton::OnUpgradeEvent);
    CarEvents::OnCarUpgradeTimerStarted.Subscribe(this, &UpgradeCarButton::OnUpgradeEvent);
    CarEvents::OnCarStarEarned.Subscribe(this, &UpgradeCarButton::OnCarStarEarned);
}

void UpgradeCarButton::OnDisableInit() {
    ElementBase::OnDisableInit();
    // The countdown is enabled by hand in OnEnableInit, so it is disabled by hand too, but only if
    // it is still enabled.
    if (UnbiasedTimerNewUI* countdown = unbiasedTimerProxyWithUpgradeVariable.get();
        countdown && countdown->Enabled()) {
        countdown->OnDisableInit();
    }
    CarEvents::OnCarUpgraded.Unsubscribe(this, &UpgradeCarButton::OnUpgradeEvent);
    CarEvents::OnCarUpgradeTimerStarted.Unsubscribe(this, &UpgradeCarButton::OnUpgradeEvent);
    CarEvents::OnCarStarEarned.Unsubscribe(this, &UpgradeCarButton::OnCarStarEarned);
}

void UpgradeCarButton::SetActiveUpgradeType(Common::CarUpgradeType type) {
    activeUpgradeType = type;
    UpdateButtonState();
}

// With no car yet, the button keeps its present look; SetActiveUpgradeType still stores the type
// for the next refresh.
void UpgradeCarButton::UpdateButtonState() {
    const CarSystem::UpgradeVariable* variable = VariableOf(activeCar, activeUpgradeType);
    if (variable == nullptr) {
        return;
    }
    const CarSystem::CarUpgradeState state = variable->GetCarUpgradeState();
    canUpgrade = state == CarSystem::CarUpgradeState::Available;
    upgradeTimer = variable->UpgradeTimer();
    // No timer counts as finished. A running timer gives the countdown, a finished one with an
    // Available stage gives a price that can be pressed, and a finished one in another state gives
    // a price that cannot.
    const bool done = upgradeTimer == nullptr || upgradeTimer->IsTimerZero();
    if (engine::Button* own = button.get()) {
        own->SetInteractable(done && canUpgrade);
    }
    // Set during a countdown as well, so the price is already right when that face comes back.
    if (ButtonWithPrice* price = buttonWithPrice.get()) {
        price->SetPriceText(Common::CurrencyStringConverter::ToCurrencyWithIcon(
            variable->UpgradePrice(), static_cast<int>(Common::LocalCurrencyType::CASH)));
    }
    // The countdown gets its timer before SetTimerFace makes it visible.
    if (!done) {
        if (UnbiasedTimerNewUI* countdown = unbiasedTimerProxyWithUpgradeVariable.get()) {
            countdown->SetUnbiasedTimerObject(upgradeTimer);
        }
    }
    SetTimerFace(!done);
}

void UpgradeCarButton::SetTimerFace(bool on) {
    if (engine::GameObject* countdown = counterTimer.get()) {
        countdown->SetActive(on);
    }
    if (SkipCooldownButton* skip = skipCooldownButton.get()) {
        skip->gameObject()->SetActive(on);
        // Passing null as the countdown goes away keeps the hidden skip button from holding on to
        // a finished timer.
        skip->SetTimer(on ? upgradeTimer : nullptr);
    }
    // When the price sits on this button's own object, the last line of this method switches it;
    // only a separate object needs switching here.
    if (ButtonWithPrice* price = buttonWithPrice.get();
        price != nullptr && price->gameObject() != gameObject()) {
        price->gameObject()->SetActive(!on);
    }
    gameObject()->SetActive(!on);
}

void UpgradeCarButton::OnClick() {
    auto* analytics = Analytics::AnalyticsManager::Instance();
    if (analytics != nullptr) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::upgrade, "upgrade");
    }
    const CarSystem::UpgradeVariable* variable = VariableOf(activeCar, activeUpgradeType);
    if (variable == nullptr) {
        return;
    }
    const double price = variable->UpgradePrice();
    // Cash is checked before the state, so a player who is short gets the popup even if the stage
    // is not Available. The popup is given the whole price and not the missing amount.
    if (!Common::Currency::LocalCurrencyManager_SO::Instance().IsCurrencyEnoughToSpend(
            Common::LocalCurrencyType::CASH, price, false)) {
        CurrencyNotAvailablePopUpHelper::ShowCurrencyNotAvailablePopUp(
            std::make_shared<StoreSystem::CashCurrency>(price));
        if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
            audio->PlayButtonClick02();
        }
        return;
    }
    // Reads the state afresh, because canUpgrade only holds what the last refresh found.
    if (variable->GetCarUpgradeState() != CarSystem::CarUpgradeState::Available) {
        return;
    }
    // The catalogue checks the cash again and takes it in the same step.
    CarEvents::UpgradeCar(activeCar, activeUpgradeType);
    if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
        audio->PlayWrench();
    }
    if (analytics != nullptr) {
        // The stage level is looked up again after the upgrade event was raised, so the log does
        // not carry a value read before it.
        analytics->LogUpgradePart(activeUpgradeType, activeCar->IdText(),
                                  static_cast<int>(VariableOf(activeCar, activeUpgradeType)->StageLevel()));
    }
}

// The events are shared by all cars and types, so those for another car or another upgrade type
// are dropped.
void UpgradeCarButton::OnUpgradeEvent(CarSystem::CarDatabase_SO* car, Common::CarUpgradeType type) {
    if (car != nullptr && car == activeCar && type == activeUpgradeType) {
        UpdateButtonState();
    }
}

// A star belongs to the whole car, so there is no type to compare and the shown upgrade is
// refreshed whichever it is.
void UpgradeCarButton::OnCarStarEarned(CarSystem::CarDatabase_SO* car) {
    if (car != nullptr && car == activeCar) {
        UpdateButtonState();
    }
}

} // namespace Zentavo::UI
