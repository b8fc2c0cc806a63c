/*
 * Makes a weighted choice by drawing one number and subtracting the weights from it in order until
 * nothing is left. The index draw spans a fixed 0 to 100, while the card draw spans the sum of the
 * cards' weights, so those need not add up to 100. The walk itself uses no randomness, which lets
 * IndexForDraw repeat a choice for a known draw.
 */
#include "game/economy/cards/PackOpenHelper.h"

#include "engine/random/Random.h"

#include <cstddef>

namespace Zentavo::StoreSystem {

namespace {

// The subtract-until-spent walk both draws share, in single precision as designers tuned it.
template <class WeightOf> int WalkWeights(std::size_t size, float drawn, WeightOf weightOf) {
    int lastPositive = -1;
    for (std::size_t i = 0; i < size; ++i) {
        const float weight = weightOf(i);
        if (weight > 0.0f) {
            lastPositive = static_cast<int>(i);
        }
        // With weights 20, 0, 80, a draw of 20 reaches 0 at once and picks entry 0; a draw of 50
        // leaves 30, stays at 30 over the zero weight, then drops to -50 and picks entry 2.
        drawn -= weight;
        if (drawn <= 0.0f) {
            return weight > 0.0f || i == 0 ? static_cast<int>(i) : lastPositive;
        }
    }
    // Reached when the weights fall short of the draw: 30 and 20 with a draw of 90 leave 40, and
    // entry 1 is returned.
    return lastPositive;
}

} // namespace

int PackOpenHelper::GetRandomIndex(std::span<const float> weights) {
    return GetRandomIndex(weights, engine::Random::Shared());
}

int PackOpenHelper::GetRandomIndex(std::span<const float> weights, engine::RandomGenerator& generator) {
    if (weights.empty()) {
        return -1;
    }
    return IndexForDraw(weights, generator.Range(0.0f, 100.0f));
}

int PackOpenHelper::IndexForDraw(std::span<const float> weights, float drawn) {
    return WalkWeights(weights.size(), drawn, [&](std::size_t i) { return weights[i]; });
}

std::shared_ptr<Card> PackOpenHelper::GetRandomCard(std::span<const std::shared_ptr<Card>> cards) {
    return GetRandomCard(cards, engine::Random::Shared());
}

std::shared_ptr<Card> PackOpenHelper::GetRandomCard(std::span<const std::shared_ptr<Card>> cards,
                                                    engine::RandomGenerator& generator) {
    if (cards.empty()) {
        return nullptr;
    }
    const auto weightOf = [&](std::size_t i) {
        // A null entry weighs nothing but keeps its place, so the index from the walk still fits
        // the span.
        return cards[i] == nullptr ? 0.0f : cards[i]->ProbabilityFactor();
    };
    float total = 0.0f;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        total += weightOf(i);
    }
    const float drawn = generator.Range(0.0f, total);
    const int index = WalkWeights(cards.size(), drawn, weightOf);
    // The walk can return -1 when no weight is positive; the test keeps that from being cast to a
    // huge index and falls back to the first entry.
    return index < 0 ? cards.front() : cards[static_cast<std::size_t>(index)];
}

} // namespace Zentavo::StoreSystem
