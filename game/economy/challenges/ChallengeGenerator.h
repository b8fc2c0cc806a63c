#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"

#include <memory>

namespace Zentavo::Managers {

// Draws a random description of one kind from the engine's shared generator. The number and order
// of draws are part of the contract: the weekly challenges are drawn from a seeded generator, and
// every player with the same seed and the same best unlocked class must get the same challenges.
class ChallengeGenerator {
public:
    virtual ~ChallengeGenerator() = default;

    virtual std::unique_ptr<Common::ChallengeMetaData> GetRandomChallenge() = 0;

protected:
    ChallengeGenerator() = default;
};

// The generator of the description class T.
template <class T> class ChallengeGeneratorOf : public ChallengeGenerator {
public:
    std::unique_ptr<Common::ChallengeMetaData> GetRandomChallenge() override {
        return GetRandomChallengeTyped();
    }

    virtual std::unique_ptr<T> GetRandomChallengeTyped() = 0;

protected:
    ChallengeGeneratorOf() = default;
};

// Draws the optional car-class and race-type filters into a car-related description: a draw below
// 0.5 turns the class filter on (the best unlocked class, or the one above it on a second draw below
// 0.5), then a draw below 0.5 turns the race-type filter on with a race type drawn from the three.
// Two, three or four draws in all.
void RandomFillCarRelatedFields(CarRelatedChallengeMetaData& description);

// The generator of a car-related description class T, with the shared filter draws.
template <class T> class CarRelatedChallengeGenerator : public ChallengeGeneratorOf<T> {
public:
    void RandomFillFields(T& description) const { RandomFillCarRelatedFields(description); }

protected:
    CarRelatedChallengeGenerator() = default;
};

} // namespace Zentavo::Managers
