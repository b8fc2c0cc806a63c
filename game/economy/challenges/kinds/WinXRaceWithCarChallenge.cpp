/*
 * Offers a challenge to win races of one race type, with an optional car class, and adds 1 at the
 * end of each won race that fits. The generator lets the shared fill choose the filters and then
 * forces the race type one on, since the description always names a race type.
 */
#include "game/economy/challenges/kinds/WinXRaceWithCarChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string WinXRaceWithCarChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/WIN_X_RACE_WITH_CAR",
                                     {{"Number", ChallengeTexts::Number(TargetValue)},
                                      {"CarClass", ChallengeTexts::ClassText(*this, true)},
                                      {"RaceType", ChallengeTexts::RaceTypeText(true, RaceType)}});
}

void WinXRaceWithCarChallenge::Describe(engine::reflect::Describer<WinXRaceWithCarChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
}

std::unique_ptr<WinXRaceWithCarChallenge> WinXRaceWithCarChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<WinXRaceWithCarChallenge>();
    RandomFillFields(*challenge);
    // Keeps the race type the filter draw chose, DRIFT when it chose none.
    challenge->FilterByRaceType = true;
    challenge->TargetValue = static_cast<float>(engine::Random::Range(3, 6));
    return challenge;
}

void WinXRaceWithCarChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    if (!race.isWin) {
        return;
    }
    // The win is checked once for the race above, but the filter runs per challenge, so one win
    // can count for several challenges with different classes.
    AddValue(1.0f, [&race](const Common::Challenge&, const WinXRaceWithCarChallenge& description) {
        return description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
    });
}

} // namespace Zentavo::Managers
