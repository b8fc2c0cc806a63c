#pragma once

#include "game/economy/challenges/CarRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Drift a number of metres in all, with a car of a class and race type. The three classes of the kind
// (description, generator, controller) live together, as they change together.
class DriftXMetersChallenge final : public CarRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::DriftXMeters;
    }

    // Carried and saved; nothing reads it.
    bool SingleDrift = false;

    static void Describe(engine::reflect::Describer<DriftXMetersChallenge>& d);
};

// Drift challenges never ask for drag cars: a drawn DRAG filter becomes DRIFT.
class DriftXMetersChallengeGenerator final : public CarRelatedChallengeGenerator<DriftXMetersChallenge> {
public:
    std::unique_ptr<DriftXMetersChallenge> GetRandomChallengeTyped() override;
};

// Adds the race's drift length when the player's selected car (its own race type, not the race's)
// passes the filters.
class DriftXMetersChallengeController final : public RaceEndChallengeController<DriftXMetersChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
