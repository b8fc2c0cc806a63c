/*
 * Picks the currency to tell the player about and raises the matching popup event. The list
 * version chooses one entry and passes it to the single version, which speaks for local currencies
 * only and gives fuel its own popup. Null, empty or other input ends without a popup.
 */
#include "game/ui/garage/spend/CurrencyNotAvailablePopUpHelper.h"

#include "game/economy/currency/LocalCurrencyBase.h"
#include "game/shell/ui/UIEventManager.h"

#include <algorithm>

namespace Zentavo::UI {

void CurrencyNotAvailablePopUpHelper::ShowCurrencyNotAvailablePopUp(
    const std::shared_ptr<StoreSystem::Currency>& currency) {
    if (currency == nullptr || currency->CurrencyCategory() != Common::CurrencyCategory::LocalCurrency) {
        return;
    }
    const auto* local = dynamic_cast<const StoreSystem::LocalCurrencyBase*>(currency.get());
    if (local == nullptr) {
        return;
    }
    if (local->LocalCurrencyType() == Common::LocalCurrencyType::FUEL) {
        EventManager::ShowFuelCurrencyNotAvailablePopup(*local);
    } else {
        EventManager::ShowLocalCurrencyNotAvailablePopup(*local);
    }
}

void CurrencyNotAvailablePopUpHelper::ShowCurrencyNotAvailablePopUp(
    const StoreSystem::CurrencyList& currencies) {
    if (currencies.empty()) {
        return;
    }
    // Telling the player about a currency they hold enough of would send them to buy the wrong thing.
    const auto shortOne = std::find_if(currencies.begin(), currencies.end(),
                                       [](const std::shared_ptr<StoreSystem::Currency>& c) {
                                           // With enough gold but too little fuel in the price,
                                           // this picks the fuel. Null entries are passed over.
                                           return c != nullptr && !c->IsCurrencyAvailable();
                                       });
    // If no entry is short, the first one stands in; should it be null, the single version ignores
    // it.
    ShowCurrencyNotAvailablePopUp(shortOne != currencies.end() ? *shortOne : currencies.front());
}

} // namespace Zentavo::UI
