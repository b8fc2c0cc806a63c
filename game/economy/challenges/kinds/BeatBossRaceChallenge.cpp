/*
 * Creates and scores a challenge to win one or more career races. The generator lets the shared
 * draw fill the car filters, then fixes the race conditions on top, and the controller tests them
 * against the values of a finished race. The description shows the number of wins and the car
 * class.
 */
#include "game/economy/challenges/kinds/BeatBossRaceChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string BeatBossRaceChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/BEAT_BOSS",
                                     {{"Number", ChallengeTexts::Number(TargetValue)},
                                      {"CarClass", ChallengeTexts::ClassText(*this, true)}});
}

void BeatBossRaceChallenge::Describe(engine::reflect::Describer<BeatBossRaceChallenge>& d) {
    d.Base<RaceRelatedChallengeMetaData>();
}

std::unique_ptr<BeatBossRaceChallenge> BeatBossChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<BeatBossRaceChallenge>();
    // Runs first, so that the fixed values below replace whatever it draws.
    RandomFillFields(*challenge);
    challenge->RaceCategory = CarSystem::RaceCategory::Career;
    challenge->FilterByRaceCategory = true;
    // A boss is beaten only by winning: a lost career race is no progress.
    challenge->ShouldWin = true;
    challenge->TargetValue = static_cast<float>(engine::Random::Range(1, 4));
    return challenge;
}

void BeatBossChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    // race is captured by reference, so the test is valid only while OnRaceEnded runs.
    AddValue(1.0f, [&race](const Common::Challenge&, const BeatBossRaceChallenge& description) {
        return description.IsRaceRelatedFilterPass(race.isWin, race.raceCategory) &&
               description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
    });
}

} // namespace Zentavo::Managers
