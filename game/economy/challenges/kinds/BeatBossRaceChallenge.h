#pragma once

#include "game/economy/challenges/RaceRelatedChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Beat the bosses of career races.
class BeatBossRaceChallenge final : public RaceRelatedChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::BeatBoss;
    }

    static void Describe(engine::reflect::Describer<BeatBossRaceChallenge>& d);
};

class BeatBossChallengeGenerator final : public CarRelatedChallengeGenerator<BeatBossRaceChallenge> {
public:
    std::unique_ptr<BeatBossRaceChallenge> GetRandomChallengeTyped() override;
};

// Counts a career race that passes the win and category filters, then the class and race-type ones.
class BeatBossChallengeController final : public RaceEndChallengeController<BeatBossRaceChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
