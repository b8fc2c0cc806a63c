/*
 * Offers a challenge to reach a top speed in a given race type, and raises its progress at the
 * race end. Progress is a best value and not a sum, so the controller works out a separate amount
 * for each challenge from what it already holds.
 */
#include "game/economy/challenges/kinds/SpeedWithCarChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string SpeedWithCarChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/SPEED_WITH_CAR",
                                     {{"Number", ChallengeTexts::Number(TargetValue)},
                                      {"CarClass", ChallengeTexts::ClassText(*this, false)},
                                      {"RaceType", ChallengeTexts::RaceTypeText(true, RaceType)}});
}

void SpeedWithCarChallenge::Describe(engine::reflect::Describer<SpeedWithCarChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
}

std::unique_ptr<SpeedWithCarChallenge> SpeedWithCarChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<SpeedWithCarChallenge>();
    RandomFillFields(*challenge);
    challenge->TargetValue = static_cast<float>(engine::Random::Range(90, 150));
    // Set after RandomFillFields so that this race type and its filter replace whatever the fill
    // chose; the description text always names a race type.
    challenge->RaceType = static_cast<Common::RaceType>(engine::Random::Range(1, 3));
    challenge->FilterByRaceType = true;
    return challenge;
}

void SpeedWithCarChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    // At a value of 120, a matching race with top speed 135 adds 15 and brings it to 135; one at
    // 110 fails the filter, which keeps the amount from being negative.
    AddValueEach([&race](const Common::Challenge& challenge,
                         const SpeedWithCarChallenge&) { return race.topSpeed - challenge.CurrentValue(); },
                 [&race](const Common::Challenge& challenge, const SpeedWithCarChallenge& description) {
                     return race.topSpeed > challenge.CurrentValue() &&
                            description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
                 });
}

} // namespace Zentavo::Managers
