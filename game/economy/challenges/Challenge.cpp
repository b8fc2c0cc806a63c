/*
 * Moves a challenge's progress and state forward, measuring progress against the target held by
 * its description.
 */
#include "game/economy/challenges/Challenge.h"

namespace Zentavo::Common {

float Challenge::TargetValue() const {
    return challengeMetaData == nullptr ? 0.0f : challengeMetaData->TargetValue;
}

void Challenge::AppendValue(float v) {
    const Common::ChallengeState stateBefore = challengeState;
    currentValue += v;
    // The value is not capped: with a target of 3, going from 2 by 1.5 stores 3.5 and makes the
    // challenge ready. Without a description the target is 0, so any sum of 0 or more is enough.
    if (stateBefore == Common::ChallengeState::InProgress && currentValue >= TargetValue()) {
        challengeState = Common::ChallengeState::ReadyToComplete;
    }
}

void Challenge::Complete() {
    challengeState = Common::ChallengeState::Completed;
}

void Challenge::Describe(engine::reflect::Describer<Challenge>& d) {
    d.Field("currentValue", "cv", &Challenge::currentValue);
    d.Field("challengeState", "s", &Challenge::challengeState);
    d.Field("challengeMetaData", "md", &Challenge::challengeMetaData);
}

} // namespace Zentavo::Common
