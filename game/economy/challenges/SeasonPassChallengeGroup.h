#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/challenges/Challenge.h"

#include <memory>
#include <vector>

namespace Zentavo::StoreSystem {

// The challenges of one season-pass week or day, in drawing order.
class SeasonPassChallengeGroup {
public:
    SeasonPassChallengeGroup() = default;
    explicit SeasonPassChallengeGroup(std::vector<std::unique_ptr<Common::Challenge>> challenges)
        : Challenges(std::move(challenges)) {}

    // The share of its challenges that are Completed, 0 to 1; a ready but unclaimed one does not count,
    // and an empty group has completed nothing.
    float GetCompleteRatio() const;

    std::vector<std::unique_ptr<Common::Challenge>> Challenges;

    static void Describe(engine::reflect::Describer<SeasonPassChallengeGroup>& d);
};

} // namespace Zentavo::StoreSystem
