/*
 * Creates, describes and scores a challenge to win a number of races within a time limit.
 * TargetValue holds the wins needed and TimeSeconds the limit for a single race, so the two are
 * drawn separately. The controller drops lost races first, then compares the time and the car
 * filters for a challenge.
 */
#include "game/economy/challenges/kinds/FinishUnderXSecondsTimedChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string FinishUnderXSecondsTimedChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/FINISH_UNDER_X_SECONDS",
                                     {{"Number", ChallengeTexts::Number(TargetValue)},
                                      {"RaceType", ChallengeTexts::RaceTypeText(true, RaceType)},
                                      {"TimeSeconds", ChallengeTexts::Number(TimeSeconds)}});
}

void FinishUnderXSecondsTimedChallenge::Describe(
    engine::reflect::Describer<FinishUnderXSecondsTimedChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
    d.Field("TimeSeconds", "ts", &FinishUnderXSecondsTimedChallenge::TimeSeconds);
}

std::unique_ptr<FinishUnderXSecondsTimedChallenge>
FinishUnderXSecondsChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<FinishUnderXSecondsTimedChallenge>();
    RandomFillFields(*challenge);
    challenge->TargetValue = static_cast<float>(engine::Random::Range(1, 4));
    // Replaces the race type from the shared draw; the filter is forced on below because the
    // description names a race type in any case.
    challenge->RaceType = static_cast<Common::RaceType>(engine::Random::Range(0, 3));
    challenge->TimeSeconds = engine::Random::Range(30, 60);
    challenge->FilterByRaceType = true;
    return challenge;
}

void FinishUnderXSecondsChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    if (!race.isWin) {
        return;
    }
    AddValue(1.0f, [&race](const Common::Challenge&, const FinishUnderXSecondsTimedChallenge& description) {
        // The limit itself does not count: with 45 seconds, 44.9 passes and 45.0 fails.
        return race.raceTimeSeconds < static_cast<float>(description.TimeSeconds) &&
               description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
    });
}

} // namespace Zentavo::Managers
