/*
 * Creates, describes and scores a challenge to finish among the first places. TargetValue is the
 * worst place that still counts, and the generator also picks the race type from it. The
 * controller ignores races without opponents, then tests place and car filters.
 */
#include "game/economy/challenges/kinds/FinishXPlaceInRaceChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string FinishXPlaceInRaceChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate(
        "CHALLENGES/FINISH_X_PLACE",
        {{"Number", ChallengeTexts::Number(TargetValue)},
         {"CarClass", ChallengeTexts::ClassText(*this, false)},
         {"RaceType", ChallengeTexts::RaceTypeText(FilterByRaceType, RaceType)}});
}

void FinishXPlaceInRaceChallenge::Describe(engine::reflect::Describer<FinishXPlaceInRaceChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
}

std::unique_ptr<FinishXPlaceInRaceChallenge> FinishXPlaceChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<FinishXPlaceInRaceChallenge>();
    RandomFillFields(*challenge);
    const int target = engine::Random::Range(1, 4);
    challenge->TargetValue = static_cast<float>(target);
    // A target of 2 or more fixes the type to STREET, while a target of 1 draws it.
    // FilterByRaceType keeps its drawn value, so the type may be set without being tested.
    challenge->RaceType =
        target > 1 ? Common::RaceType::STREET : static_cast<Common::RaceType>(engine::Random::Range(1, 3));
    return challenge;
}

void FinishXPlaceChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    if (!race.hasOpponents) {
        return;
    }
    AddValue(1.0f, [&race](const Common::Challenge&, const FinishXPlaceInRaceChallenge& description) {
        // With a target of 3, places 1 to 3 pass and 4 fails.
        return static_cast<float>(race.playerPosition) <= description.TargetValue &&
               description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
    });
}

} // namespace Zentavo::Managers
