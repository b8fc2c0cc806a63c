/*
 * Opens a card pack as a reward and tells in advance what the pack is sure to contain. GiveReward
 * draws the cards and marks them as earned, while the queries only walk the pack's contents,
 * telling guaranteed from random content by dynamic cast. A reward without a pack gives nothing
 * and answers the queries with an empty list or false.
 */
#include "game/economy/store/CardPackReward.h"

#include "engine/log/Debug.h"
#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/CardPack.h"
#include "game/economy/cards/GuaranteedPackContent.h"
#include "game/economy/cards/RandomPackContent.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <algorithm>

namespace Zentavo::StoreSystem {

RewardResult CardPackReward::GiveReward() {
    if (cardPack == nullptr) {
        engine::Debug::LogError("a pack reward has no pack to open");
        return {};
    }
    CardList drawn = cardPack->OpenPack();
    for (const auto& card : drawn) {
        // Each card is credited here, before the list is returned, so the caller receives cards
        // that already count as earned and must not earn them a second time.
        card->OnCardEarned();
    }
    return drawn;
}

CardList CardPackReward::GetGuaranteedRewards() const {
    CardList cards;
    if (cardPack == nullptr) {
        return cards;
    }
    for (const auto& content : cardPack->PackContents()) {
        // Random content is passed over even when its card type is certain, so this list can be
        // shorter than the one from GetGuaranteedRewardTypes.
        if (const auto* guaranteed = dynamic_cast<const GuaranteedPackContent*>(content.get())) {
            cards.push_back(guaranteed->GuaranteedCard());
        }
    }
    return cards;
}

std::vector<StoreSystem::CardType> CardPackReward::GetGuaranteedRewardTypes() const {
    std::vector<StoreSystem::CardType> types;
    if (cardPack == nullptr) {
        return types;
    }
    for (const auto& content : cardPack->PackContents()) {
        if (const auto* guaranteed = dynamic_cast<const GuaranteedPackContent*>(content.get())) {
            if (guaranteed->GuaranteedCard() != nullptr) {
                types.push_back(guaranteed->GuaranteedCard()->CardType());
            }
        } else if (const auto* random = dynamic_cast<const RandomPackContent*>(content.get())) {
            const auto& weights = random->ProbabilityArray();
            // Random content counts only when one of its weights is exactly 100: weights of 0 and
            // 100 add a type, 60 and 40 add none. The type is read from a card the content
            // supplies, and a null card adds nothing.
            if (std::find(weights.begin(), weights.end(), 100.0f) != weights.end()) {
                if (const std::shared_ptr<Card> card = random->GetCard()) {
                    types.push_back(card->CardType());
                }
            }
        }
    }
    return types;
}

// Searches the pools of random content only; a car that the pack holds as a guaranteed card does
// not make this true.
bool CardPackReward::CheckCarRewardIsExist(const CarSystem::CarDatabase_SO* car) const {
    if (cardPack == nullptr || car == nullptr) {
        return false;
    }
    for (const auto& content : cardPack->PackContents()) {
        const auto* random = dynamic_cast<const RandomPackContent*>(content.get());
        if (random == nullptr) {
            continue;
        }
        // The weights are not consulted, so a car in a pool counts however small the chance of
        // drawing it.
        for (const auto& [kind, pool] : random->PoolDict()) {
            if (pool == nullptr) {
                continue;
            }
            for (const auto& card : pool->GetAllCards()) {
                const auto* carCard = dynamic_cast<const CarCard*>(card.get());
                // Cars are compared by address, so the caller has to pass the same database object
                // that the card refers to, not a copy with equal values.
                if (carCard != nullptr && carCard->CardObject() == car) {
                    return true;
                }
            }
        }
    }
    return false;
}

std::string CardPackReward::Name() const {
    return Common::LocalizationHelper::GetTranslation("PACK");
}

void CardPackReward::Describe(engine::reflect::Describer<CardPackReward>& d) {
    d.Base<Common::Reward_Base>();
    d.Field("cardPack", "cp", &CardPackReward::cardPack);
}

} // namespace Zentavo::StoreSystem
