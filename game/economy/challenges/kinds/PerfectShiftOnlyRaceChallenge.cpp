/*
 * Offers a challenge to race with perfect shifts only, and tracks it from the running race's
 * events. Each shift event either raises a counter or marks the race as spoiled, and the race end
 * reads both to decide whether the race counts. Both belong to one race, so they must be cleared
 * before its first shift arrives. The win and category conditions are left to the challenge's own
 * filters at the race end.
 */
#include "game/economy/challenges/kinds/PerfectShiftOnlyRaceChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::Managers {

using RaceEvents = InGameSystem::Events::EventManager;

std::string PerfectShiftOnlyRaceChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/PERFECT_SHIFT_ONLY", {{"Win", ShouldWin ? "1" : "0"}});
}

void PerfectShiftOnlyRaceChallenge::Describe(engine::reflect::Describer<PerfectShiftOnlyRaceChallenge>& d) {
    d.Base<RaceRelatedChallengeMetaData>();
}

std::unique_ptr<PerfectShiftOnlyRaceChallenge> PerfectShiftOnlyChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<PerfectShiftOnlyRaceChallenge>();
    challenge->ShouldWin = engine::Random::Range(0, 2) == 1;
    challenge->TargetValue = 1.0f;
    return challenge;
}

void PerfectShiftOnlyChallengeController::OnEnableInit() {
    RaceEndChallengeController::OnEnableInit();
    ResetRace();
    RaceEvents::OnRaceStarted.Subscribe(this, &PerfectShiftOnlyChallengeController::OnRaceStarted);
    RaceEvents::OnDragShiftQuality.Subscribe(this, &PerfectShiftOnlyChallengeController::OnDragShiftQuality);
}

// Mirrors OnEnableInit: each handler is removed with the same object and method it was added with.
void PerfectShiftOnlyChallengeController::OnDisableInit() {
    RaceEndChallengeController::OnDisableInit();
    RaceEvents::OnRaceStarted.Unsubscribe(this, &PerfectShiftOnlyChallengeController::OnRaceStarted);
    RaceEvents::OnDragShiftQuality.Unsubscribe(this,
                                               &PerfectShiftOnlyChallengeController::OnDragShiftQuality);
}

void PerfectShiftOnlyChallengeController::OnRaceStarted() {
    ResetRace();
}

// One imperfect shift spoils the whole race, and later perfect ones can't undo it. PERFECT,
// PERFECT, then another quality leaves a count of 2 with failed set, so nothing is added.
void PerfectShiftOnlyChallengeController::OnDragShiftQuality(int quality) {
    if (quality == Common::EnumToInt(Common::ShiftQuality::PERFECT)) {
        ++perfectShiftCount;
    } else {
        failed = true;
    }
}

void PerfectShiftOnlyChallengeController::OnRaceEnded(const ChallengeRaceValues& race) {
    // The count check is needed because a race without any shift never sets failed.
    if (failed || perfectShiftCount <= 0) {
        return;
    }
    AddValue(1.0f, [&race](const Common::Challenge&, const PerfectShiftOnlyRaceChallenge& description) {
        return description.IsRaceRelatedFilterPass(race.isWin, race.raceCategory) &&
               description.IsCarRelatedFilterPass(race.categoryCarClass, race.raceType);
    });
}

void PerfectShiftOnlyChallengeController::ResetRace() {
    perfectShiftCount = 0;
    failed = false;
}

} // namespace Zentavo::Managers
