#pragma once

#include "game/economy/currency/Currency.h"

#include <memory>

namespace Zentavo::UI {

// Turns a price the player cannot pay into the popup that tells what is missing: fuel opens the fuel
// popup (with the refill timer), any other wallet currency the local not-available popup. A rewarded
// video or a self-controlled price opens nothing: its button follows its availability instead.
class CurrencyNotAvailablePopUpHelper {
public:
    CurrencyNotAvailablePopUpHelper() = delete;

    static void ShowCurrencyNotAvailablePopUp(const std::shared_ptr<StoreSystem::Currency>& currency);
    // The popup of the first currency of the list that is actually short (the first one when none is).
    static void ShowCurrencyNotAvailablePopUp(const StoreSystem::CurrencyList& currencies);
};

} // namespace Zentavo::UI
