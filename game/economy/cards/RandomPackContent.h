#pragma once

#include "game/economy/cards/CardPool.h"
#include "game/economy/cards/PackContent_Base.h"

#include <map>
#include <memory>
#include <vector>

namespace Zentavo::StoreSystem {

// A slot that first draws a card kind by percentage weights (indexed by CardType), then asks the
// pool of that kind for a card.
class RandomPackContent final : public PackContent_Base {
public:
    using PoolMap = std::map<StoreSystem::CardType, std::shared_ptr<CardPool>>;

    // Empty pools of cars, customization items, performance parts and currencies; no virtual pool
    // unless the data adds one.
    RandomPackContent();

    using PackContent_Base::GetCard;
    std::shared_ptr<Card> GetCard(engine::RandomGenerator& generator) const override;
    int Type() const override { return RandomType; }

    const PoolMap& PoolDict() const { return poolDict; }
    PoolMap& PoolDict() { return poolDict; }
    const std::vector<float>& ProbabilityArray() const { return probabilityArray; }
    void SetProbabilityArray(std::vector<float> weights) { probabilityArray = std::move(weights); }

    static void Describe(engine::reflect::Describer<RandomPackContent>& d);

private:
    PoolMap poolDict;
    std::vector<float> probabilityArray;
};

} // namespace Zentavo::StoreSystem
