#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <memory>

namespace Zentavo::Common {
class BoolVariable;
}

namespace Zentavo::StoreSystem {

class Currency;
class DealUI;
class PriceUI;

// The front of an offer that is bought once: once its bought flag is set it shows "already
// bought" instead of the price, and no deal.
class NonConsumableStoreFrontUI : public engine::MonoBehaviour {
public:
    std::shared_ptr<Currency> price;
    engine::WeakRef<PriceUI> priceUI;
    engine::WeakRef<DealUI> deal;

    virtual Common::BoolVariable* IsItemBoughtVariable() const = 0;

    void InitAwake();
    void InitStart(std::shared_ptr<Currency> itemPrice);
    void DealWithUI();

protected:
    NonConsumableStoreFrontUI() = default;
    NonConsumableStoreFrontUI(const NonConsumableStoreFrontUI&) = default;

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::StoreSystem
