#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Finish races against opponents in one of the first places, with a car of a class and race type.
class FinishXPlaceInRaceChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::FinishXPlace;
    }

    static void Describe(engine::reflect::Describer<FinishXPlaceInRaceChallenge>& d);
};

class FinishXPlaceChallengeGenerator final
    : public CarRelatedChallengeGenerator<FinishXPlaceInRaceChallenge> {
public:
    std::unique_ptr<FinishXPlaceInRaceChallenge> GetRandomChallengeTyped() override;
};

// Counts a race against opponents that ends at a place no worse than the target; races without opponents
// count nothing.
class FinishXPlaceChallengeController final : public RaceEndChallengeController<FinishXPlaceInRaceChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
