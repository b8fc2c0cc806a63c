#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Win races of a race type, with a car of a class.
class WinXRaceWithCarChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::WinXRaceWithCar;
    }

    static void Describe(engine::reflect::Describer<WinXRaceWithCarChallenge>& d);
};

class WinXRaceWithCarChallengeGenerator final
    : public CarRelatedChallengeGenerator<WinXRaceWithCarChallenge> {
public:
    std::unique_ptr<WinXRaceWithCarChallenge> GetRandomChallengeTyped() override;
};

// Counts a won race of the category class and race type asked for.
class WinXRaceWithCarChallengeController final : public RaceEndChallengeController<WinXRaceWithCarChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
