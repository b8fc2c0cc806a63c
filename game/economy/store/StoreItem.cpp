/*
 * Sells an offer: Buy checks stock and price, hands the payment to the transaction manager, and
 * its paid callback lowers the stock, gives the rewards and reports the results. GiveRewards can
 * also be called directly, which skips price and stock.
 */
#include "game/economy/store/StoreItem.h"

#include "game/economy/EconomyContentCheck.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/Stock_SO.h"
#include "game/economy/store/StoreEventManager.h"

namespace Zentavo::StoreSystem {

std::vector<RewardResult> StoreItem::GiveRewards() {
    return GiveRewards(BuyPackAmount::Buy_1);
}

std::vector<RewardResult> StoreItem::GiveRewards(BuyPackAmount amount) {
    // The enumerator's number is the repeat count.
    const int times = static_cast<int>(amount);
    std::vector<RewardResult> results;
    results.reserve(rewards.size() * static_cast<std::size_t>(times));
    for (const auto& reward : rewards) {
        for (int i = 0; i < times; ++i) {
            // A null entry still adds an empty result, keeping positions predictable: with amount
            // 3, the second reward's results are at indexes 3 to 5.
            results.push_back(reward == nullptr ? RewardResult() : reward->GiveReward());
        }
    }
    EventManager::StoreItemBuyed(this, results);
    return results;
}

bool StoreItem::IsInStock() const {
    // A limited offer with no stock asset counts as sold out, so Buy never reaches DecreaseStock
    // with a null pointer.
    return !hasStock || (stockSO != nullptr && stockSO->HasStock());
}

bool StoreItem::Buy(BuyPackAmount amount, std::function<void(const std::vector<RewardResult>&)> onBought) {
    if (!IsInStock() || price == nullptr) {
        return false;
    }
    // The callback keeps a plain pointer to this item, so the item must outlive a payment that is
    // still waiting.
    return CurrencyTransactionManager::Spend(price, [this, amount, onBought = std::move(onBought)] {
        if (hasStock) {
            // A video can end after the last of the stock went elsewhere.
            if (!IsInStock()) {
                return;
            }
            // One unit per purchase, whatever the amount, and taken first so purchase listeners
            // see the reduced stock.
            stockSO->DecreaseStock();
        }
        const std::vector<RewardResult> results = GiveRewards(amount);
        if (onBought) {
            onBought(results);
        }
    });
}

void StoreItem::OnEnable() {
    EconomyContentCheck::Report(EconomyContentCheck::Check(*this));
}

void StoreItem::Describe(engine::reflect::Describer<StoreItem>& d) {
    d.Field("price", "", &StoreItem::price);
    d.Field("rewards", "", &StoreItem::rewards);
    d.Field("hasStock", "", &StoreItem::hasStock);
    d.Field("stockSO", "", &StoreItem::stockSO);
    d.Field("saveNameOfUnbiasedTimerIfStockHasFinished", "",
            &StoreItem::saveNameOfUnbiasedTimerIfStockHasFinished);
    d.Field("storePrefab", "", &StoreItem::storePrefab);
}

} // namespace Zentavo::StoreSystem
