/*
 * Creates and scores a challenge to make a number of perfect shifts in drag races. The controller
 * listens to the in-game shift event while enabled and drops shifts of other qualities before it
 * calls AddValue. Nothing else narrows the challenge, so the generator draws just the target and
 * the description shows just that number.
 */
#include "game/economy/challenges/kinds/DragPerfectShiftChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/events/RaceEventManager.h"

namespace Zentavo::Managers {

std::string DragPerfectShiftChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/DRAG_PERFECT_SHIFT",
                                     {{"Number", ChallengeTexts::Number(TargetValue)}});
}

void DragPerfectShiftChallenge::Describe(engine::reflect::Describer<DragPerfectShiftChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
}

std::unique_ptr<DragPerfectShiftChallenge> DragPerfectShiftChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<DragPerfectShiftChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(10, 20));
    return challenge;
}

void DragPerfectShiftChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    InGameSystem::Events::EventManager::OnDragShiftQuality.Subscribe(
        this, &DragPerfectShiftChallengeController::OnDragShiftQuality);
}

void DragPerfectShiftChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    InGameSystem::Events::EventManager::OnDragShiftQuality.Unsubscribe(
        this, &DragPerfectShiftChallengeController::OnDragShiftQuality);
}

// A perfect shift adds 1, so a target of 12 takes twelve of them; they need not follow one
// another, as another quality leaves progress alone.
void DragPerfectShiftChallengeController::OnDragShiftQuality(int quality) {
    if (quality == Common::EnumToInt(Common::ShiftQuality::PERFECT)) {
        AddValue(1.0f, [](const Common::Challenge&, const DragPerfectShiftChallenge&) { return true; });
    }
}

} // namespace Zentavo::Managers
