#pragma once

#include "engine/random/RandomGenerator.h"
#include "engine/reflect/Reflect.h"
#include "game/economy/cards/Card.h"

#include <memory>

namespace Zentavo::StoreSystem {

// One slot of a card pack: opening the pack draws exactly one card from each slot. Documents name
// the kind under "l": 0 random, 1 guaranteed.
class PackContent_Base {
public:
    static constexpr int RandomType = 0;
    static constexpr int GuaranteedType = 1;

    virtual ~PackContent_Base() = default;

    // The slot's card; null when bad data leaves nothing to draw.
    virtual std::shared_ptr<Card> GetCard(engine::RandomGenerator& generator) const = 0;
    std::shared_ptr<Card> GetCard() const;
    virtual int Type() const = 0;

    static void Describe(engine::reflect::Describer<PackContent_Base>& d);

protected:
    PackContent_Base() = default;
};

} // namespace Zentavo::StoreSystem
