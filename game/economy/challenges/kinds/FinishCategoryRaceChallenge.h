#pragma once

#include "game/economy/challenges/RaceRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Finish (or win) a race of a category.
class FinishCategoryRaceChallenge final : public RaceRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::FinishCategoryRace;
    }

    static void Describe(engine::reflect::Describer<FinishCategoryRaceChallenge>& d);
};

class FinishCategoryRaceChallengeGenerator final
    : public CarRelatedChallengeGenerator<FinishCategoryRaceChallenge> {
public:
    std::unique_ptr<FinishCategoryRaceChallenge> GetRandomChallengeTyped() override;
};

// Counts a race that passes the class and race-type filters, then the win, then the category.
class FinishCategoryRaceChallengeController final
    : public RaceEndChallengeController<FinishCategoryRaceChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
