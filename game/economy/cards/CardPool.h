#pragma once

#include "engine/random/RandomGenerator.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/cards/Card.h"
#include "game/economy/cards/PackOpenHelper.h"
#include "game/foundation/common/EnumTable.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace Zentavo::StoreSystem {

// A pool of cards of one kind, split into sub-pools (a car class, a part rarity, a currency...): a
// draw picks a sub-pool by percentage weights, then one of its cards by the cards' own weights.
// Pools are designers' data; drawing never changes them.
class CardPool {
public:
    virtual ~CardPool() = default;

    // One drawn card; null when the drawn sub-pool holds no card.
    virtual std::shared_ptr<Card> GetCard(engine::RandomGenerator& generator) const = 0;
    std::shared_ptr<Card> GetCard() const;
    // Every card of every sub-pool, sub-pools in key order.
    virtual CardList GetAllCards() const = 0;
    virtual StoreSystem::CardType CardType() const = 0;

    // One sub-pool as content checks see it: its key, its cards, and the positions of cards whose own
    // key is another one.
    struct SubPoolView {
        int key = 0;
        CardList cards;
        std::vector<std::size_t> misfiled;
    };
    virtual std::vector<SubPoolView> SubPools() const = 0;
    // How many keys the pool's enumeration has: the length its weights may have.
    virtual std::size_t KeyCount() const = 0;

    // The weight in percent of each sub-pool, indexed by the number of its key.
    const std::vector<float>& ProbabilityArray() const { return probabilityArray; }
    void SetProbabilityArray(std::vector<float> weights) { probabilityArray = std::move(weights); }

    static void Describe(engine::reflect::Describer<CardPool>& d);

protected:
    CardPool() = default;

    std::vector<float> probabilityArray;
};

// One sub-pool: the cards under one key.
template <class ProbabilityEnum, class PoolContentType> class CardPoolContent {
public:
    CardPoolContent() = default;
    explicit CardPoolContent(ProbabilityEnum key) : enumOfContent(key) {}

    ProbabilityEnum enumOfContent{};
    std::vector<std::shared_ptr<PoolContentType>> cards;

    static void Describe(engine::reflect::Describer<CardPoolContent>& d) {
        d.Field("cards", "c", &CardPoolContent::cards);
    }
};

// A pool keyed by ProbabilityEnum holding cards of class PoolContentType.
template <class ProbabilityEnum, class PoolContentType> class CardPoolOf : public CardPool {
public:
    using Content = CardPoolContent<ProbabilityEnum, PoolContentType>;
    using ContentMap = std::map<ProbabilityEnum, Content>;

    // An empty sub-pool for every key.
    CardPoolOf() {
        for (const ProbabilityEnum key : Common::EnumValues<ProbabilityEnum>()) {
            cardDictNew.emplace(key, Content(key));
        }
    }

    using CardPool::GetCard;
    std::shared_ptr<Card> GetCard(engine::RandomGenerator& generator) const override {
        const int index = PackOpenHelper::GetRandomIndex(probabilityArray, generator);
        const auto key = Common::EnumFromInt<ProbabilityEnum>(index);
        if (!key) {
            return nullptr;
        }
        const auto found = cardDictNew.find(*key);
        if (found == cardDictNew.end()) {
            return nullptr;
        }
        const CardList cards(found->second.cards.begin(), found->second.cards.end());
        return PackOpenHelper::GetRandomCard(cards, generator);
    }

    CardList GetAllCards() const override {
        CardList all;
        for (const auto& [key, content] : cardDictNew) {
            all.insert(all.end(), content.cards.begin(), content.cards.end());
        }
        return all;
    }

    std::vector<SubPoolView> SubPools() const override {
        std::vector<SubPoolView> views;
        for (const auto& [key, content] : cardDictNew) {
            SubPoolView view{static_cast<int>(Common::EnumToInt(key)), {}, {}};
            for (std::size_t i = 0; i < content.cards.size(); ++i) {
                const auto& card = content.cards[i];
                view.cards.push_back(card);
                if (card != nullptr && card->IsComplete() && GetEnumOfObject(*card) != key) {
                    view.misfiled.push_back(i);
                }
            }
            views.push_back(std::move(view));
        }
        return views;
    }
    std::size_t KeyCount() const override { return Common::EnumCount<ProbabilityEnum>(); }

    // The key under which that card belongs.
    virtual ProbabilityEnum GetEnumOfObject(const PoolContentType& card) const = 0;

    const ContentMap& CardDict() const { return cardDictNew; }
    ContentMap& CardDict() { return cardDictNew; }
    // Files the card under its own key.
    void AddCard(std::shared_ptr<PoolContentType> card) {
        const ProbabilityEnum key = GetEnumOfObject(*card);
        cardDictNew.try_emplace(key, Content(key)).first->second.cards.push_back(std::move(card));
    }

    template <class Self> static void DescribePool(engine::reflect::Describer<Self>& d) {
        d.template Base<CardPool>();
        d.Field("cardDictNew", "cd", &CardPoolOf::cardDictNew);
    }

protected:
    ContentMap cardDictNew;
};

} // namespace Zentavo::StoreSystem
