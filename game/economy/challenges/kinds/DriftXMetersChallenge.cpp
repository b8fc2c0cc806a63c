/*
 * Creates, describes and scores a challenge on total drift length. The generator corrects the
 * drawn race type and sets the metres, and the controller adds the length of a finished race if
 * the selected car passes the filters. Progress builds up across races: 120 and then 200 metres
 * make 320, enough for a target of 300.
 */
#include "game/economy/challenges/kinds/DriftXMetersChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string DriftXMetersChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate(
        "CHALLENGES/DRIFT_X_METERS",
        {{"Number", ChallengeTexts::Number(TargetValue)},
         {"CarClass", ChallengeTexts::ClassText(*this, false)},
         {"RaceType", ChallengeTexts::RaceTypeText(FilterByRaceType, RaceType)}});
}

void DriftXMetersChallenge::Describe(engine::reflect::Describer<DriftXMetersChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
    d.Field("SingleDrift", "sd", &DriftXMetersChallenge::SingleDrift);
}

std::unique_ptr<DriftXMetersChallenge> DriftXMetersChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<DriftXMetersChallenge>();
    RandomFillFields(*challenge);
    // RaceType matters only with its filter on, so a DRAG value is left as it is when the filter
    // is off.
    if (challenge->FilterByRaceType && challenge->RaceType == Common::RaceType::DRAG) {
        challenge->RaceType = Common::RaceType::DRIFT;
    }
    challenge->TargetValue = static_cast<float>(engine::Random::Range(300, 500));
    return challenge;
}

void DriftXMetersChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    AddValue(race.totalDriftLength,
             [&race](const Common::Challenge&, const DriftXMetersChallenge& description) {
                 return description.IsCarRelatedFilterPass(race.selectedCarClass, race.selectedCarRaceType);
             });
}

} // namespace Zentavo::Managers
