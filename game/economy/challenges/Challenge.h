#pragma once

#include "engine/reflect/Reflect.h"
#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/foundation/common/EconomyEnums.h"

#include <memory>

namespace Zentavo::Common {

// One challenge the player holds: its progress, where it stands and what it asks for. It owns its
// description. InProgress becomes ReadyToComplete when the value reaches the target, and Completed
// when the player claims it; no step goes back.
class Challenge {
public:
    // For the save reader, which fills the members in.
    Challenge() = default;
    explicit Challenge(std::unique_ptr<Common::ChallengeMetaData> metaData)
        : challengeMetaData(std::move(metaData)) {}

    float CurrentValue() const { return currentValue; }
    Common::ChallengeState ChallengeState() const { return challengeState; }
    // nullptr only for a record read from a save without a description.
    const Common::ChallengeMetaData* ChallengeMetaData() const { return challengeMetaData.get(); }
    // The description's target; 0 without one.
    float TargetValue() const;

    // Adds v; an InProgress challenge whose value reaches the target becomes ReadyToComplete. In any
    // other state the value still grows and the state stays.
    void AppendValue(float v);
    // The player claims it.
    void Complete();

    static void Describe(engine::reflect::Describer<Challenge>& d);

private:
    float currentValue = 0.0f;
    Common::ChallengeState challengeState = Common::ChallengeState::InProgress;
    std::unique_ptr<Common::ChallengeMetaData> challengeMetaData;
};

} // namespace Zentavo::Common
