/*
 * Walks loaded economy assets and collects a list of problems, without changing the assets or
 * stopping at the first fault. Each Check overload takes one asset kind, builds the file name with
 * FileOf and passes it down with a growing JSON pointer to shared helpers for weights, cards and
 * rewards. Packs descend into their pools through CheckPool, whose findings are merged into the
 * pack's list. The caller decides what to do with the result; Report writes it to the log.
 */
#include "game/economy/EconomyContentCheck.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/GuaranteedPackContent.h"
#include "game/economy/cards/RandomPackContent.h"
#include "game/economy/store/CardPackReward.h"
#include "game/economy/store/CardReward.h"
#include "game/economy/store/StoreItem.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace Zentavo::StoreSystem {

namespace {

using Problems = EconomyContentCheck::Problems;

void Add(Problems& problems, const std::string& file, std::string field, std::string message) {
    problems.push_back(
        {engine::ContentDiagnostic::Severity::Error, file, std::move(field), 0, 0, std::move(message)});
}

// Index("/rewards", 2) gives "/rewards/2", the pointer form for the third entry of a list.
std::string Index(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Percentage weights: each within 0..100, no more of them than there are keys, adding up to 100.
void CheckWeights(Problems& problems, const std::string& file, const std::string& pointer,
                  const std::vector<float>& weights, std::size_t keyCount) {
    // Fewer weights than keys is accepted; the keys past the end of the list simply have no
    // weight.
    if (weights.size() > keyCount) {
        Add(problems, file, pointer,
            std::to_string(weights.size()) + " weights for " + std::to_string(keyCount) + " kinds");
    }
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The range test is written as a negation so that NaN, for which both comparisons are
        // false, is reported too.
        if (!(weights[i] >= 0.0f && weights[i] <= 100.0f)) {
            Add(problems, file, Index(pointer, i), "a weight must lie between 0 and 100");
        }
    }
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Three weights of 33.33, 33.33 and 33.34 pass, while three of 33.3 add up to about 99.9 and
    // miss by more than the tolerance. An empty list adds up to 0 and is reported as well.
    if (std::fabs(total - 100.0f) > EconomyContentCheck::WeightTolerance) {
        Add(problems, file, pointer, "the weights add up to " + std::to_string(total) + ", not 100");
    }
}

void CheckCard(Problems& problems, const std::string& file, const std::string& pointer, const Card* card) {
    if (card == nullptr) {
        Add(problems, file, pointer, "no card");
    } else if (!card->IsComplete()) {
        Add(problems, file, pointer + "/cardObject", "the card names nothing to give");
    }
}

// Only card and card pack rewards are looked into; for other kinds it is enough that the reward
// exists. A pack is checked here just for being set, since its contents have their own Check.
void CheckReward(Problems& problems, const std::string& file, const std::string& pointer,
                 const Common::Reward_Base* reward) {
    if (reward == nullptr) {
        Add(problems, file, pointer, "no reward");
    } else if (const auto* cardReward = dynamic_cast<const CardReward*>(reward)) {
        CheckCard(problems, file, pointer + "/card", cardReward->GetCard().get());
    } else if (const auto* packReward = dynamic_cast<const CardPackReward*>(reward)) {
        if (packReward->GetCardPack() == nullptr) {
            Add(problems, file, pointer + "/cardPack", "no card pack");
        }
    }
}

// Compares addresses, not ids: a different stock object with the same id does not count as listed.
bool IsListed(const std::vector<Common::Stock_SO*>& stocks, const Common::Stock_SO* stock) {
    return std::find(stocks.begin(), stocks.end(), stock) != stocks.end();
}

} // namespace

Problems EconomyContentCheck::CheckPool(const CardPool& pool, const std::string& file,
                                        const std::string& pointer) {
    Problems problems;
    const std::vector<float>& weights = pool.ProbabilityArray();
    CheckWeights(problems, file, pointer + "/probabilityArray", weights, pool.KeyCount());
    for (const CardPool::SubPoolView& subPool : pool.SubPools()) {
        const std::string cardsPointer = pointer + "/cardDictNew/" + std::to_string(subPool.key) + "/cards";
        const auto key = static_cast<std::size_t>(subPool.key);
        // The sub-pool's key doubles as the position of its weight, so the bounds test must come
        // before the lookup. With weights {70, 30}, an empty sub-pool under key 1 is an error, but
        // one under key 2 has no weight and may stay empty.
        const bool drawable = key < weights.size() && weights[key] > 0.0f;
        if (drawable && subPool.cards.empty()) {
            Add(problems, file, cardsPointer, "a sub-pool with a weight holds no card");
        }
        // Cards are checked even where the sub-pool has no weight, so raising a weight later does
        // not bring up an unchecked card.
        for (std::size_t i = 0; i < subPool.cards.size(); ++i) {
            CheckCard(problems, file, Index(cardsPointer, i), subPool.cards[i].get());
        }
        // The misfiled entries are positions in the cards list, so they can go straight into the
        // pointer.
        for (const std::size_t misfiled : subPool.misfiled) {
            Add(problems, file, Index(cardsPointer, misfiled), "the card belongs under another key");
        }
    }
    return problems;
}

Problems EconomyContentCheck::Check(const CardPack& pack) {
    Problems problems;
    const std::string file = FileOf(pack.name);
    const auto& contents = pack.PackContents();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const std::string pointer = Index("/packContents", i);
        const PackContent_Base* content = contents[i].get();
        if (content == nullptr) {
            Add(problems, file, pointer, "an empty slot");
        } else if (const auto* guaranteed = dynamic_cast<const GuaranteedPackContent*>(content)) {
            CheckCard(problems, file, pointer + "/card", guaranteed->GuaranteedCard().get());
        } else if (const auto* random = dynamic_cast<const RandomPackContent*>(content)) {
            const std::vector<float>& weights = random->ProbabilityArray();
            // A weight's position is the number of its card kind, which is why the count of card
            // types is the limit.
            CheckWeights(problems, file, pointer + "/probabilityArray", weights,
                         Common::EnumCount<StoreSystem::CardType>());
            for (std::size_t kind = 0; kind < weights.size(); ++kind) {
                const auto cardType =
                    Common::EnumFromInt<StoreSystem::CardType>(static_cast<long long>(kind));
                // Kinds without a positive weight need no pool. A position that matches no card
                // type is skipped as well, because CheckWeights has already reported a list that
                // is too long.
                if (weights[kind] <= 0.0f || !cardType) {
                    continue;
                }
                const auto pool = random->PoolDict().find(*cardType);
                if (pool == random->PoolDict().end() || pool->second == nullptr) {
                    // The dictionary key and the pool's own card type are set separately, so both
                    // are compared: first that a pool exists for the weighted kind, then that it
                    // holds that kind.
                    Add(problems, file, pointer + "/poolDict/" + std::to_string(kind),
                        "no pool for a card kind with a weight");
                } else if (pool->second->CardType() != *cardType) {
                    Add(problems, file, pointer + "/poolDict/" + std::to_string(kind),
                        "the pool holds cards of another kind");
                }
            }
            // A second pass over the dictionary, not the weights, so pools of unweighted kinds are
            // checked inside too. Null entries are passed over here, as the loop above reports
            // them where a weight makes them matter.
            for (const auto& [kind, pool] : random->PoolDict()) {
                if (pool != nullptr) {
                    // The pointer handed down makes nested findings readable from the top of the
                    // pack's file, such as "/packContents/0/poolDict/1/probabilityArray".
                    const Problems inner = CheckPool(
                        *pool, file, pointer + "/poolDict/" + std::to_string(Common::EnumToInt(kind)));
                    problems.insert(problems.end(), inner.begin(), inner.end());
                }
            }
        }
    }
    return problems;
}

Problems EconomyContentCheck::Check(const StoreItem& item) {
    Problems problems;
    const std::string file = FileOf(item.name);
    if (item.Price() == nullptr) {
        Add(problems, file, "/price", "an offer needs a price");
    }
    const auto& rewards = item.Rewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        CheckReward(problems, file, Index("/rewards", i), rewards[i].get());
    }
    // Only an offer flagged as having a stock must name one; a stock set on an unflagged offer is
    // ignored.
    if (item.HasStock() && item.StockSO() == nullptr) {
        Add(problems, file, "/stockSO", "an offer with a stock needs its stock");
    }
    return problems;
}

Problems EconomyContentCheck::Check(const StoreVariables_SO& store) {
    Problems problems;
    const std::string file = FileOf(store.name);
    std::set<std::string> ids;
    const auto& stocks = store.StockItems();
    for (std::size_t i = 0; i < stocks.size(); ++i) {
        const std::string pointer = Index("/stockItems", i);
        const Common::Stock_SO* stock = stocks[i];
        if (stock == nullptr) {
            Add(problems, file, pointer, "no stock");
        } else if (!stock->ID() || stock->ID()->empty()) {
            // Filed under the stock's own file, because that is where its id is written; the other
            // stock problems belong to the store's list.
            Add(problems, FileOf(stock->name), "/id", "a saved stock needs an id");
        } else if (!ids.insert(*stock->ID()).second) {
            // The set keeps the first use of an id, so the error points at the later entry.
            // Listing the same stock twice is caught in the same way.
            Add(problems, file, pointer, "the stock id \"" + *stock->ID() + "\" is used twice");
        }
    }
    for (const auto& [category, items] : store.GetStoreCategories()) {
        const std::string pointer = "/storeCategories/" + std::to_string(Common::EnumToInt(category));
        for (std::size_t i = 0; i < items.size(); ++i) {
            const StoreItem* item = items[i];
            if (item == nullptr) {
                Add(problems, file, Index(pointer, i), "no store item");
                continue;
            }
            // An offer that lacks its stock is left to the StoreItem check. An unlisted stock is
            // reported once for each offer placement that uses it.
            if (item->HasStock() && item->StockSO() != nullptr && !IsListed(stocks, item->StockSO())) {
                Add(problems, file, "/stockItems",
                    "the stock \"" + item->StockSO()->name + "\" of \"" + item->name +
                        "\" is not saved here");
            }
        }
    }
    return problems;
}

Problems EconomyContentCheck::Check(const Common::Currency::LocalCurrencyManager_SO& wallet) {
    Problems problems;
    const std::string file = FileOf(wallet.name);
    // Goes through the currency enum rather than the dictionary, so a currency added to the enum
    // is reported until the wallet has a variable for it. GetCurrencyVariable throws for exactly
    // these gaps.
    for (const Common::LocalCurrencyType type : Common::EnumValues<Common::LocalCurrencyType>()) {
        const auto found = wallet.CurrencyDictionary().find(type);
        if (found == wallet.CurrencyDictionary().end() || found->second == nullptr) {
            Add(problems, file, "/currencyDictionary/" + std::to_string(Common::EnumToInt(type)),
                "no balance variable for " + std::string(Common::EnumName(type)));
        }
    }
    return problems;
}

// An empty list writes nothing, so callers can pass a check's result on directly.
void EconomyContentCheck::Report(const Problems& problems) {
    for (const engine::ContentDiagnostic& problem : problems) {
        engine::Debug::LogError(problem.ToString());
    }
}

// Builds the path from the registry's folder and the asset name without looking at the disk, so
// the asset name has to equal the file name without its extension.
std::string EconomyContentCheck::FileOf(const std::string& assetName) {
    return engine::Resources::Registry().folder() + "/" + assetName + ".json";
}

} // namespace Zentavo::StoreSystem
