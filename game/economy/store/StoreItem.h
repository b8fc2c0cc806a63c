#pragma once

#include "engine/assets/DataAsset.h"
#include "game/economy/StoreEnums.h"
#include "game/economy/currency/Currency.h"
#include "game/economy/store/Reward_Base.h"
#include "game/foundation/common/TimeEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zentavo::Common {
class Stock_SO;
}

namespace Zentavo::StoreSystem {

// A designer's offer: a price, the rewards it gives, and optionally a stock that limits how often it
// can be taken.
class StoreItem : public engine::DataAsset {
public:
    const std::shared_ptr<Currency>& Price() const { return price; }
    const Common::RewardList& Rewards() const { return rewards; }
    bool HasStock() const { return hasStock; }
    Common::Stock_SO* StockSO() const { return stockSO; }
    Common::UnbiasedTimerSaveNames SaveNameOfUnbiasedTimerIfStockHasFinished() const {
        return saveNameOfUnbiasedTimerIfStockHasFinished;
    }
    const std::string& StorePrefab() const { return storePrefab; }

    // Gives every reward in order, then tells the game once with one result per reward.
    std::vector<RewardResult> GiveRewards();
    // Each reward given amount times in a row before the next; the results grouped by reward.
    std::vector<RewardResult> GiveRewards(BuyPackAmount amount);

    // The offer can be taken now: it has no stock, or some of its stock is left.
    bool IsInStock() const;
    // Takes the offer: pays its price through the transaction manager and, once paid, takes one from
    // its stock (saved at once) and gives its rewards, then calls onBought with the results. False,
    // with nothing paid or given, when the stock has run out or the price cannot be paid; a price
    // that waits for a video gives once the video was watched.
    bool Buy(BuyPackAmount amount, std::function<void(const std::vector<RewardResult>&)> onBought = nullptr);

    // Checks the offer's price, rewards and stock.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<StoreItem>& d);

private:
    std::shared_ptr<Currency> price;
    Common::RewardList rewards;
    bool hasStock = false;
    Common::Stock_SO* stockSO = nullptr;
    Common::UnbiasedTimerSaveNames saveNameOfUnbiasedTimerIfStockHasFinished =
        Common::UnbiasedTimerSaveNames::NONE;
    std::string storePrefab;
};

} // namespace Zentavo::StoreSystem
