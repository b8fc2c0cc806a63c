/*
 * Opens a pack by asking its slots in turn for a card, all from one generator, and collecting what
 * comes back. Enabling the asset runs the content check on it and reports the outcome.
 */
#include "game/economy/cards/CardPack.h"

#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/economy/EconomyContentCheck.h"

namespace Zentavo::StoreSystem {

CardList CardPack::OpenPack() const {
    return OpenPack(engine::Random::Shared());
}

CardList CardPack::OpenPack(engine::RandomGenerator& generator) const {
    CardList cards;
    cards.reserve(packContents.size());
    // A null slot, or one that yields no card, is logged and skipped, so the result can be shorter
    // than packContents and its indices need not match slot indices.
    for (const auto& content : packContents) {
        std::shared_ptr<Card> card = content == nullptr ? nullptr : content->GetCard(generator);
        if (card == nullptr) {
            engine::Debug::LogError("a slot of the card pack \"" + name + "\" gave no card");
            continue;
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

void CardPack::OnEnable() {
    EconomyContentCheck::Report(EconomyContentCheck::Check(*this));
}

void CardPack::Describe(engine::reflect::Describer<CardPack>& d) {
    d.Field("packContents", "pcn", &CardPack::packContents);
}

} // namespace Zentavo::StoreSystem
