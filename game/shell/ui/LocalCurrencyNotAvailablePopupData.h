#pragma once

#include "game/foundation/common/EconomyEnums.h"

namespace Zentavo::UI {

// The currency and price a not-available popup tells the player about.
struct LocalCurrencyNotAvailablePopupData {
    Common::LocalCurrencyType currencyType = Common::LocalCurrencyType::CASH;
    double price = 0.0;
};

} // namespace Zentavo::UI
