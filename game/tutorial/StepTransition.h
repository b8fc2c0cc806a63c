#pragma once

#include "game/tutorial/TutorialStepCondition.h"
#include "game/tutorial/Transition_Base.h"

#include <memory>
#include <vector>

namespace Zentavo::Tutorial {

// An edge between two steps, taken when all its conditions hold (at once when it has none).
// priority is kept with the data but never decides between edges: the step's edge order does.
class StepTransition final : public Transition_Base {
public:
    int priority = 0;
    std::vector<std::unique_ptr<TutorialStepCondition>> conditions;

    const std::vector<std::unique_ptr<TutorialStepCondition>>& Conditions() const { return conditions; }
};

} // namespace Zentavo::Tutorial
