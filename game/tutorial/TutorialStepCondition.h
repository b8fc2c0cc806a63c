#pragma once

namespace Zentavo::Tutorial {

class TutorialStepGraph;

// One condition of a step transition. It is switched on when the step that owns its transition is
// entered (it starts listening and forgets what it heard before) and off when that step is left;
// in between the step asks it every tick whether it holds.
class TutorialStepCondition {
public:
    virtual ~TutorialStepCondition() = default;

    virtual void OnEnableInit(TutorialStepGraph& graph) = 0;
    virtual void OnDisableInit() = 0;
    virtual bool IsConditionMet() = 0;
};

} // namespace Zentavo::Tutorial
