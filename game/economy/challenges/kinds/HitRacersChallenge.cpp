/*
 * Creates, describes and scores a challenge on hitting other racers. The generator draws the
 * target alone and leaves the filters at the values a new challenge starts with, while the
 * controller still applies the race and car filters to a finished race. One race can bring several
 * points of progress.
 */
#include "game/economy/challenges/kinds/HitRacersChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string HitRacersChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/HIT_RACERS",
                                     {{"Number", ChallengeTexts::Number(TargetValue)},
                                      {"CarClass", ChallengeTexts::ClassText(*this, true)}});
}

void HitRacersChallenge::Describe(engine::reflect::Describer<HitRacersChallenge>& d) {
    d.Base<RaceRelatedChallengeMetaData>();
    d.Field("SingleDrift", "sd", &HitRacersChallenge::SingleDrift);
}

std::unique_ptr<HitRacersChallenge> HitRacersRaceChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<HitRacersChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(2, 5));
    return challenge;
}

void HitRacersChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    // A race without such collisions adds nothing, and the check also keeps a negative count from
    // lowering progress.
    if (race.uniqueRigidCollision <= 0) {
        return;
    }
    // The amount is the collision count, so a race with 3 adds 3 at once.
    AddValue(static_cast<float>(race.uniqueRigidCollision),
             [&race](const Common::Challenge&, const HitRacersChallenge& description) {
                 return description.IsRaceRelatedFilterPass(race.isWin, race.raceCategory) &&
                        description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
             });
}

} // namespace Zentavo::Managers
