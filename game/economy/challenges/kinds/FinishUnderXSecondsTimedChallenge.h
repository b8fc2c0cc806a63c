#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Win races of a race type in less than a number of seconds.
class FinishUnderXSecondsTimedChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::FinishUnderXSeconds;
    }

    int TimeSeconds = 0;

    static void Describe(engine::reflect::Describer<FinishUnderXSecondsTimedChallenge>& d);
};

class FinishUnderXSecondsChallengeGenerator final
    : public CarRelatedChallengeGenerator<FinishUnderXSecondsTimedChallenge> {
public:
    std::unique_ptr<FinishUnderXSecondsTimedChallenge> GetRandomChallengeTyped() override;
};

// Counts a won race whose time is below the challenge's seconds.
class FinishUnderXSecondsChallengeController final
    : public RaceEndChallengeController<FinishUnderXSecondsTimedChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
