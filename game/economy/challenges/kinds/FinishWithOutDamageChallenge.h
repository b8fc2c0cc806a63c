/*
 * Declares the low-damage challenge with its generator and its race-end controller. The data
 * carries just the shared fields, as the damage limit belongs to the controller and does not vary
 * between challenges. The description text gets the number of races but not the limit.
 */
#pragma once

#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Finish a number of races, won or lost, with less than 10 damage.
class FinishWithOutDamageChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::FinishWithOutDamage;
    }

    static void Describe(engine::reflect::Describer<FinishWithOutDamageChallenge>& d);
};

class FinishWithOutDamageChallengeGenerator final
    : public ChallengeGeneratorOf<FinishWithOutDamageChallenge> {
public:
    std::unique_ptr<FinishWithOutDamageChallenge> GetRandomChallengeTyped() override;
};

class FinishWithOutDamageChallengeController final
    : public RaceEndChallengeController<FinishWithOutDamageChallenge> {
public:
    // Exclusive bound: 9.9 damage counts, 10.0 does not.
    static constexpr float DamageLimit = 10.0f;

protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
