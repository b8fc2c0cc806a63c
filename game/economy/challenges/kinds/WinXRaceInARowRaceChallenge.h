#pragma once

#include "game/economy/challenges/ChallengeMetaData.h"
#include "game/economy/challenges/ChallengeGenerator.h"
#include "game/economy/challenges/RaceEndChallengeController.h"

namespace Zentavo::Managers {

// Win a number of races in a row.
class WinXRaceInARowRaceChallenge final : public Common::ChallengeMetaData {
public:
    std::string GetLocalizedDescription() const override;
    Common::ChallengeMetaDataType GetChallengeMetaDataType() const override {
        return Common::ChallengeMetaDataType::WinXRaceInARow;
    }

    static void Describe(engine::reflect::Describer<WinXRaceInARowRaceChallenge>& d);
};

class WinXRaceInARowChallengeGenerator final : public ChallengeGeneratorOf<WinXRaceInARowRaceChallenge> {
public:
    std::unique_ptr<WinXRaceInARowRaceChallenge> GetRandomChallengeTyped() override;
};

// Progress is the longest win streak reached while registered: a won race makes the streak the one before it
// plus 1 (the streak itself is updated only after the race end), and a value below that rises to it. A lost
// race changes nothing; the value never falls.
class WinXRaceInARowChallengeController final
    : public RaceEndChallengeController<WinXRaceInARowRaceChallenge> {
protected:
    void OnRaceEnded(const ChallengeRaceValues& race) override;
};

} // namespace Zentavo::Managers
