/*
 * Computes how much of a challenge group is completed and describes its list for reflection.
 */
#include "game/economy/challenges/SeasonPassChallengeGroup.h"

#include <algorithm>

namespace Zentavo::StoreSystem {

float SeasonPassChallengeGroup::GetCompleteRatio() const {
    // Avoids dividing zero by zero, which would give NaN.
    if (Challenges.empty()) {
        return 0.0f;
    }
    const auto completed = std::count_if(Challenges.begin(), Challenges.end(), [](const auto& challenge) {
        return challenge != nullptr && challenge->ChallengeState() == Common::ChallengeState::Completed;
    });
    // Null entries still count in the size: 2 completed of 5 gives 0.4.
    return static_cast<float>(completed) / static_cast<float>(Challenges.size());
}

void SeasonPassChallengeGroup::Describe(engine::reflect::Describer<SeasonPassChallengeGroup>& d) {
    d.Field("Challenges", "c", &SeasonPassChallengeGroup::Challenges);
}

} // namespace Zentavo::StoreSystem
