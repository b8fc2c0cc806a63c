#pragma once

#include "game/foundation/common/EconomyEnums.h"
#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace engine {
class Text;
}

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::StoreSystem {
class GoldCurrency;
}

namespace Zentavo::UI {

class SkipCooldownPopup;

// The gold skip: the whole rest of the cool-down at a price per minute, fixed when the popup opens.
// The payment goes through the transaction manager at the click, so a wallet that has changed since
// the popup opened pays nothing and skips nothing.
class CurrencySkipCooldown final : public Button_Base {
public:
    engine::WeakRef<engine::Text> currenctyText;
    Common::FloatVariable* currencyPerMinute = nullptr;
    engine::WeakRef<SkipCooldownPopup> skipPopup;

    void OnEnableInit() override;
    void OnClick() override;

    int CurrencyNeeded() const { return currencyNeeded; }
    bool HasEnoughCurrency() const { return hasEnoughCurrency; }

    // remaining x (perMinute / 60) in single precision, truncated toward zero.
    static int PriceOf(float remainingSeconds, float perMinute);

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Compute();

    std::shared_ptr<StoreSystem::GoldCurrency> skipCost;
    Common::LocalCurrencyType skipCurrencyType = Common::LocalCurrencyType::GOLD;
    bool hasEnoughCurrency = false;
    int currencyNeeded = 0;
};

} // namespace Zentavo::UI
