#pragma once

#include "engine/random/RandomGenerator.h"
#include "game/economy/cards/Card.h"

#include <memory>
#include <span>

namespace Zentavo::StoreSystem {

// The two weighted draws behind pools and packs. Both draw from the generator they are given, the
// engine's shared one unless a caller needs a sequence of its own (a seeded replay, a test).
class PackOpenHelper {
public:
    // An index chosen by percentage weights that should add up to 100: a uniform number r in
    // [0, 100] picks the entry i with weights[0] + ... + weights[i-1] < r <= weights[0] + ... +
    // weights[i], and a draw of exactly 0 picks entry 0. When the weights add up to less than r
    // (short weights, or rounding at the very top) the draw stays on the last entry with a positive
    // weight instead of running off the end. -1 for an empty array or one without a positive weight.
    static int GetRandomIndex(std::span<const float> weights);
    static int GetRandomIndex(std::span<const float> weights, engine::RandomGenerator& generator);

    // A card chosen by the cards' own weights (ProbabilityFactor), on the same rule as
    // GetRandomIndex over [0, total]. Null for an empty array.
    static std::shared_ptr<Card> GetRandomCard(std::span<const std::shared_ptr<Card>> cards);
    static std::shared_ptr<Card> GetRandomCard(std::span<const std::shared_ptr<Card>> cards,
                                               engine::RandomGenerator& generator);

    // The index a given draw picks, by the rule above; what GetRandomIndex does once it has drawn.
    static int IndexForDraw(std::span<const float> weights, float drawn);
};

} // namespace Zentavo::StoreSystem
