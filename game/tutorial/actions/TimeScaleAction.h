#pragma once

#include "game/tutorial/TutorialStepAction.h"

namespace Zentavo::Tutorial {

// Sets the game's slow-motion factor when the step is entered; with revertOnReturn it gives back the
// factor it found when the step is left, unless something else has changed it meanwhile.
class TimeScaleAction final : public TutorialStepAction {
public:
    float targetTimeScale = 1.0f;
    bool revertOnReturn = true;

    void OnEnterStep(TutorialStepGraph& graph) override;
    void OnExitStep() override;

private:
    float originalTimeScale = 1.0f;
    // What the factor became (the game bounds it).
    float appliedTimeScale = 1.0f;
};

} // namespace Zentavo::Tutorial
