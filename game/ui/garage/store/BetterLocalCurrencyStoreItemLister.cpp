/*
 * Finds store items that can make up for a shortage of one local currency. Init stores the
 * currency, the amount and the limit, and GetStoreItems passes them to RelatedItems, which goes
 * through the store's categories and asks Covers about each item.
 */
#include "game/ui/garage/store/BetterLocalCurrencyStoreItemLister.h"

#include "game/economy/StoreVariables_SO.h"
#include "game/economy/cards/LocalCurrencyCard.h"
#include "game/economy/store/CardReward.h"
#include "game/economy/store/StoreItem.h"

#include <algorithm>

namespace Zentavo::UI {

namespace {

// A single card must be enough on its own, as amounts are not added up: for 500, one card of 500
// counts, but two of 300 do not. Rewards of other kinds fail the casts and are passed over.
bool Covers(const StoreSystem::StoreItem& item, Common::LocalCurrencyType type, double amount) {
    return std::any_of(item.Rewards().begin(), item.Rewards().end(), [&](const auto& reward) {
        const auto* cardReward = dynamic_cast<const StoreSystem::CardReward*>(reward.get());
        const auto* card =
            cardReward != nullptr
                ? dynamic_cast<const StoreSystem::LocalCurrencyCard*>(cardReward->GetCard().get())
                : nullptr;
        return card != nullptr && card->LocalCurrencyType() == type && card->CardObject() >= amount;
    });
}

} // namespace

void BetterLocalCurrencyStoreItemLister::Init(Common::LocalCurrencyType type, double amountNeeded,
                                              int maxItems) {
    localCurrencyType = type;
    amount = amountNeeded;
    limit = maxItems;
}

std::vector<StoreSystem::StoreItem*>
BetterLocalCurrencyStoreItemLister::RelatedItems(Common::LocalCurrencyType type, double amount, int limit) {
    std::vector<StoreSystem::StoreItem*> related;
    for (const auto& [category, items] : StoreSystem::StoreVariables_SO::Instance().GetStoreCategories()) {
        for (StoreSystem::StoreItem* item : items) {
            // Tested before an item is added, so a limit of zero or less gives an empty list. The
            // first matches in store order are kept, not the closest in amount.
            if (static_cast<int>(related.size()) >= limit) {
                return related;
            }
            if (item != nullptr && Covers(*item, type, amount)) {
                related.push_back(item);
            }
        }
    }
    return related;
}

std::vector<StoreSystem::StoreItem*> BetterLocalCurrencyStoreItemLister::GetStoreItems() {
    return RelatedItems(localCurrencyType, amount, limit);
}

} // namespace Zentavo::UI
