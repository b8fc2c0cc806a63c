/*
 * Implements a slot that ignores the generator, so it uses up no random number and doesn't shift
 * the draws of the slots after it.
 */
#pragma once

#include "game/economy/cards/PackContent_Base.h"

#include <memory>

namespace Zentavo::StoreSystem {

// A slot that always gives the same card object.
class GuaranteedPackContent final : public PackContent_Base {
public:
    GuaranteedPackContent() = default;
    explicit GuaranteedPackContent(std::shared_ptr<Card> card) : card(std::move(card)) {}

    using PackContent_Base::GetCard;
    // Copies the pointer, not the card, so a change made to a drawn card shows in the pack too. A
    // default-constructed slot returns null.
    std::shared_ptr<Card> GetCard(engine::RandomGenerator&) const override { return card; }
    int Type() const override { return GuaranteedType; }

    const std::shared_ptr<Card>& GuaranteedCard() const { return card; }

    static void Describe(engine::reflect::Describer<GuaranteedPackContent>& d);

private:
    std::shared_ptr<Card> card;
};

} // namespace Zentavo::StoreSystem
