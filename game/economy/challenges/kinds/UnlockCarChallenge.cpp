/*
 * Offers a challenge that a single car unlock completes, and counts unlocks through a subscription
 * held while the controller is enabled. The target is 1 and each unlock event adds 1.
 */
#include "game/economy/challenges/kinds/UnlockCarChallenge.h"

#include "game/catalogue/events/CarSystemEventManager.h"
#include "game/economy/challenges/ChallengeTexts.h"

namespace Zentavo::Managers {

std::string UnlockCarChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/UNLOCK_CAR", {});
}

void UnlockCarChallenge::Describe(engine::reflect::Describer<UnlockCarChallenge>& d) {
    d.Base<CarRelatedChallengeMetaData>();
}

std::unique_ptr<UnlockCarChallenge> UnlockCarChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<UnlockCarChallenge>();
    challenge->TargetValue = 1.0f;
    return challenge;
}

void UnlockCarChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    CarSystem::EventManager::OnUnlockCar.Subscribe(this, &UnlockCarChallengeController::OnUnlockCar);
}

void UnlockCarChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    CarSystem::EventManager::OnUnlockCar.Unsubscribe(this, &UnlockCarChallengeController::OnUnlockCar);
}

// The car is left unnamed because it plays no part: the filter accepts every challenge without
// looking at its class or race type fields, so even a description with filters set would count.
void UnlockCarChallengeController::OnUnlockCar(CarSystem::CarDatabase_SO*) {
    AddValue(1.0f, [](const Common::Challenge&, const UnlockCarChallenge&) { return true; });
}

} // namespace Zentavo::Managers
