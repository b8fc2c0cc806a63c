#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Reach a top speed in a race of a class and race type.
class SpeedWithCarChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::SpeedWithCar;
    }

    static void Describe(engine::reflect::Describer<SpeedWithCarChallenge>& d);
};

class SpeedWithCarChallengeGenerator final : public CarRelatedChallengeGenerator<SpeedWithCarChallenge> {
public:
    std::unique_ptr<SpeedWithCarChallenge> GetRandomChallengeTyped() override;
};

// Progress is the best top speed of a matching race so far: a faster race raises the value to its top speed,
// a slower one leaves it, so the value reaches the target in the race that reaches the speed.
class SpeedWithCarChallengeController final : public RaceEndChallengeController<SpeedWithCarChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
