#pragma once

#include "game/economy/challenges/RaceRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Hit a number of opponent cars.
class HitRacersChallenge final : public RaceRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::HitRacers;
    }

    // Carried and saved; nothing reads it.
    bool SingleDrift = false;

    static void Describe(engine::reflect::Describer<HitRacersChallenge>& d);
};

class HitRacersRaceChallengeGenerator final : public ChallengeGeneratorOf<HitRacersChallenge> {
public:
    std::unique_ptr<HitRacersChallenge> GetRandomChallengeTyped() override;
};

// Adds the number of different opponents hit in a race, for races that pass the race and car filters.
class HitRacersChallengeController final : public RaceEndChallengeController<HitRacersChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
