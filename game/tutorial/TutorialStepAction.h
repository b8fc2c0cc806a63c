#pragma once

namespace Zentavo::Tutorial {

class TutorialStepGraph;

// One action of a tutorial step: its enter work runs when the step is entered, its exit work when
// the step is left. An action that also needs a call every frame while its step is entered says
// so with NeedsUpdate and is listed in the step's per-frame list.
class TutorialStepAction {
public:
    virtual ~TutorialStepAction() = default;

    virtual void OnEnterStep(TutorialStepGraph& graph) = 0;
    virtual void OnExitStep() {}

    virtual bool NeedsUpdate() const { return false; }
    // Scaled frame time: it stops while the game is paused.
    virtual void UpdateInit(float deltaTime) { (void)deltaTime; }
};

} // namespace Zentavo::Tutorial
