#pragma once

#include "game/foundation/common/EconomyEnums.h"
#include "game/ui/garage/store/StoreItemLister.h"

namespace Zentavo::UI {

// The store offers that would cover a missing amount: offers whose currency card gives at least
// that much of the currency, walked tab by tab in the store's order, at most limit of them.
class BetterLocalCurrencyStoreItemLister final : public StoreItemLister {
public:
    BetterLocalCurrencyStoreItemLister() = default;
    BetterLocalCurrencyStoreItemLister(const BetterLocalCurrencyStoreItemLister&) = default;

    // Before the first enable.
    void Init(Common::LocalCurrencyType type, double amountNeeded, int maxItems);

    // The qualifying offers of the store's tabs, without making cards.
    static std::vector<StoreSystem::StoreItem*> RelatedItems(Common::LocalCurrencyType type, double amount,
                                                             int limit);

protected:
    std::vector<StoreSystem::StoreItem*> GetStoreItems() override;

private:
    Common::LocalCurrencyType localCurrencyType = Common::LocalCurrencyType::CASH;
    double amount = 0.0;
    int limit = 0;
};

} // namespace Zentavo::UI
