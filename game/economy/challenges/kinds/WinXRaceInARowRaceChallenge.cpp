/*
 * Offers a challenge to win several races in a row, and lifts its progress at each won race to the
 * current streak when that is higher.
 */
#include "game/economy/challenges/kinds/WinXRaceInARowRaceChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

namespace Zentavo::Managers {

std::string WinXRaceInARowRaceChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/WIN_X_RACE_IN_ROW",
                                     {{"Number", ChallengeTexts::Number(TargetValue)}});
}

void WinXRaceInARowRaceChallenge::Describe(engine::reflect::Describer<WinXRaceInARowRaceChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
}

std::unique_ptr<WinXRaceInARowRaceChallenge> WinXRaceInARowChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<WinXRaceInARowRaceChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(2, 6));
    return challenge;
}

void WinXRaceInARowChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    if (!race.isWin) {
        return;
    }
    // WinStreak must not yet include this race, or each win would count one too many. With 2 wins
    // before it the streak is 3: a challenge at 1 gains 2, while one at 5 fails the filter and
    // stays.
    const float streak = static_cast<float>(Common::GlobalVariablesHolder_SO::Instance().WinStreak + 1);
    AddValueEach([streak](const Common::Challenge& challenge,
                          const WinXRaceInARowRaceChallenge&) { return streak - challenge.CurrentValue(); },
                 [streak](const Common::Challenge& challenge, const WinXRaceInARowRaceChallenge&) {
                     return streak > challenge.CurrentValue();
                 });
}

} // namespace Zentavo::Managers
