/*
 * Tracks challenges to climb to a place within the first seconds of a race. The race start records
 * the player's position and empties the set of counted challenges, and each later checkpoint
 * compares the current position and race clock with every challenge's own place and time. Lower
 * numbers are better places.
 */
#include "game/economy/challenges/kinds/ReachXPlaceRaceChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeRaceValues.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::Managers {

using RaceEvents = InGameSystem::Events::EventManager;

std::string ReachXPlaceRaceChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate(
        "CHALLENGES/REACH_X_PLACE",
        {{"Number", ChallengeTexts::Number(Place)}, {"TimeSeconds", ChallengeTexts::Number(TimeSeconds)}});
}

void ReachXPlaceRaceChallenge::Describe(engine::reflect::Describer<ReachXPlaceRaceChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
    d.Field("TimeSeconds", "ts", &ReachXPlaceRaceChallenge::TimeSeconds);
    d.Field("Place", "p", &ReachXPlaceRaceChallenge::Place);
}

std::unique_ptr<ReachXPlaceRaceChallenge> ReachXPlaceChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<ReachXPlaceRaceChallenge>();
    challenge->TargetValue = 1.0f;
    challenge->Place = engine::Random::Range(1, 3);
    challenge->TimeSeconds = engine::Random::Range(5, 15);
    return challenge;
}

void ReachXPlaceChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    RaceEvents::OnRaceStarted.Subscribe(this, &ReachXPlaceChallengeController::OnRaceStarted);
    RaceEvents::OnCheckPointPassed.Subscribe(this, &ReachXPlaceChallengeController::OnCheckPointPassed);
}

void ReachXPlaceChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    RaceEvents::OnRaceStarted.Unsubscribe(this, &ReachXPlaceChallengeController::OnRaceStarted);
    RaceEvents::OnCheckPointPassed.Unsubscribe(this, &ReachXPlaceChallengeController::OnCheckPointPassed);
}

void ReachXPlaceChallengeController::OnRaceStarted() {
    const std::optional<ChallengeRaceValues> race = ChallengeRaceValuesSource::Current();
    // Without race values the start is 0. No positive Place is below 0, so nothing can count until
    // a later race start gives a real position.
    startPosition = race ? race->playerPosition : 0;
    countedThisRace.clear();
}

void ReachXPlaceChallengeController::OnCheckPointPassed(engine::Transform* car, int) {
    const std::optional<ChallengeRaceValues> race = ChallengeRaceValuesSource::Current();
    // Other cars raise this event too, so only the player's own car may go further.
    if (!race || car == nullptr || car != race->playerCarTransform) {
        return;
    }
    AddValue(1.0f, [this, &race](const Common::Challenge& challenge,
                                 const ReachXPlaceRaceChallenge& description) {
        // With a start in 4th, Place 2 and the player now 2nd, 2 < 4 and 2 >= 2 both hold; a start
        // in 2nd fails 2 < 2, as the place was not gained.
        const bool reached = description.Place < startPosition && description.Place >= race->playerPosition &&
                             race->raceTimeSeconds <= static_cast<float>(description.TimeSeconds) &&
                             !countedThisRace.contains(&challenge);
        if (reached) {
            // The filter itself marks the challenge, so asking it again in the same race gives
            // false. The set holds addresses, so two challenges with equal descriptions still
            // count separately.
            countedThisRace.insert(&challenge);
        }
        return reached;
    });
}

} // namespace Zentavo::Managers
