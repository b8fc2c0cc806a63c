/*
 * Keeps isActive in step with the base's enable and disable steps; clearing the list destroys no
 * challenge, since it holds plain pointers.
 */
#include "game/economy/challenges/ChallengeController.h"

namespace Zentavo::Common {

void ChallengeController::FirstInit() {
    challenges.clear();
}

void ChallengeController::OnEnableInit() {
    ElementClassBase::OnEnableInit();
    isActive = true;
}

void ChallengeController::OnDisableInit() {
    ElementClassBase::OnDisableInit();
    isActive = false;
}

} // namespace Zentavo::Common
