/*
 * Shows the fuel balance against the tank size and opens the fuel popup on a click. The label is
 * written at enable and again on each fuel change, with the currency event subscribed only between
 * enable and disable.
 */
#include "game/ui/garage/spend/FuelUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/common/SharedConstants.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/UIEventManager.h"

#include <cmath>

namespace Zentavo::UI {

// The fraction is dropped, not rounded: 7.9 shows as 7, so a unit appears only once it is
// complete.
std::string FuelUI::FuelText(double balance) {
    const auto whole = static_cast<long long>(std::trunc(balance));
    return std::to_string(whole) + "<size=16>/" + std::to_string(Common::MaxFuelAmount) + "</size>";
}

void FuelUI::OnEnableInit() {
    Button_Base::OnEnableInit();
    // Changes made while the button was disabled sent it no event, so the label is brought up to
    // date here.
    SetText();
    Common::EventManager::OnCurrencyChange.Subscribe(this, &FuelUI::OnCurrencyChange);
}

void FuelUI::OnDisableInit() {
    Button_Base::OnDisableInit();
    Common::EventManager::OnCurrencyChange.Unsubscribe(this, &FuelUI::OnCurrencyChange);
}

void FuelUI::OnClick() {
    Button_Base::OnClick();
    // The price of 0 names no particular shortage; the popup passes it on to its offer list.
    EventManager::AddPopUpToQueue(
        std::string(Helper::PopUpNameStrings::FuelCurrencyNotAvailable),
        std::any(LocalCurrencyNotAvailablePopupData{Common::LocalCurrencyType::FUEL, 0.0}), false);
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::main_menu, "fuel");
    }
}

void FuelUI::SetText() {
    if (engine::Text* label = fuelValueText.get()) {
        label->SetText(FuelText(
            Common::Currency::LocalCurrencyManager_SO::Instance().Balance(Common::LocalCurrencyType::FUEL)));
    }
}

// The event's difference is ignored: SetText reads the full balance again, so the label cannot
// drift from the wallet.
void FuelUI::OnCurrencyChange(Common::LocalCurrencyType type, double) {
    if (type == Common::LocalCurrencyType::FUEL) {
        SetText();
    }
}

void FuelUI::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(fuelValueText);
}

} // namespace Zentavo::UI
