#pragma once

#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Use nitro for a number of seconds in all.
class UseNitroChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::UseNitro;
    }

    static void Describe(engine::reflect::Describer<UseNitroChallenge>& d);
};

class UseNitroChallengeGenerator final : public ChallengeGeneratorOf<UseNitroChallenge> {
public:
    std::unique_ptr<UseNitroChallenge> GetRandomChallengeTyped() override;
};

// Adds the seconds of nitro of every race that used some.
class UseNitroChallengeController final : public RaceEndChallengeController<UseNitroChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
