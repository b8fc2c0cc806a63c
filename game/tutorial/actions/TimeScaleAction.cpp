/*
 * Changes the slow-motion factor for a step and restores it on leaving, using two values
 * remembered at entry.
 */
#include "game/tutorial/actions/TimeScaleAction.h"

#include "engine/animation/TimeScaleController.h"

namespace Zentavo::Tutorial {

void TimeScaleAction::OnEnterStep(TutorialStepGraph&) {
    originalTimeScale = engine::TimeScaleController::SlowMotion();
    engine::TimeScaleController::SetSlowMotion(targetTimeScale);
    // Read back because a bounded factor can differ from targetTimeScale; the exact comparison in
    // OnExitStep would then never match the target. If 1 was found, 0.2 applied and 0.5 set by
    // other code since, 0.5 stays.
    appliedTimeScale = engine::TimeScaleController::SlowMotion();
}

void TimeScaleAction::OnExitStep() {
    if (revertOnReturn && engine::TimeScaleController::SlowMotion() == appliedTimeScale) {
        engine::TimeScaleController::SetSlowMotion(originalTimeScale);
    }
}

} // namespace Zentavo::Tutorial
