/*
 * Gives one card and answers questions about it beforehand. Giving swaps a virtual card for its
 * concrete one first; the queries read the stored card as it is.
 */
#include "game/economy/store/CardReward.h"

#include "engine/log/Debug.h"
#include "game/economy/cards/CarCard.h"
#include "game/economy/cards/VirtualCard.h"

namespace Zentavo::StoreSystem {

RewardResult CardReward::GiveReward() {
    std::shared_ptr<Card> given = card;
    if (const auto* virtualCard = dynamic_cast<const VirtualCard*>(card.get())) {
        given = virtualCard->Resolve();
    }
    // Catches both an unset card and a virtual card that resolved to nothing, before OnCardEarned
    // would be called on null.
    if (given == nullptr) {
        engine::Debug::LogError("a card reward has no card to give");
        return {};
    }
    given->OnCardEarned();
    return given;
}

CardList CardReward::GetGuaranteedRewards() const {
    return card == nullptr ? CardList() : CardList{card};
}

bool CardReward::CheckCarRewardIsExist(const CarSystem::CarDatabase_SO* car) const {
    const auto* carCard = dynamic_cast<const CarCard*>(card.get());
    // Without the null test on car, a car card holding no car would match a null argument.
    return carCard != nullptr && car != nullptr && carCard->CardObject() == car;
}

std::string CardReward::Name() const {
    return card == nullptr ? std::string() : card->Name();
}

void CardReward::Describe(engine::reflect::Describer<CardReward>& d) {
    d.Base<Common::Reward_Base>();
    d.Field("card", "c", &CardReward::card);
}

} // namespace Zentavo::StoreSystem
