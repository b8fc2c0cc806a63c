/*
 * Implements small rewards that act directly on the wallet, the no-ads flag or the error log.
 */
#include "game/economy/store/StoreReward_BASE.h"

#include "engine/log/Debug.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/economy/StoreVariables_SO.h"

#include <charconv>

namespace Zentavo::StoreSystem {

// A kind that does not override this, such as gold, gives nothing.
void StoreReward_BASE::GiveReward(int) {}

std::string CashStoreReward::RewardToGiveString() const {
    char digits[32];
    // Writes the shortest exact form without a terminator, so the end comes from the returned
    // pointer: 1.0 gives "cashICON1", 2.5 gives "cashICON2.5".
    const auto written = std::to_chars(digits, digits + sizeof(digits), AmountToGive);
    return "cashICON" + std::string(digits, written.ptr);
}

void CashStoreReward::GiveReward(int amount) {
    Common::Currency::LocalCurrencyManager_SO::Instance().Add(Common::LocalCurrencyType::CASH, amount);
}

void NoAdsStoreReward::GiveReward(int) {
    StoreVariables_SO& store = StoreVariables_SO::Instance();
    // The flag is set before the event, so listeners that read it already find it on.
    if (Common::BoolVariable* noAds = store.IsNoAdsBought()) {
        noAds->Value = true;
    }
    EventManager::NoAdsBought(true);
    store.SaveInstant();
}

void StoreRewardLogError::GiveReward(int) {
    engine::Debug::LogError("StoreRewardLogError GiveReward");
}

} // namespace Zentavo::StoreSystem
