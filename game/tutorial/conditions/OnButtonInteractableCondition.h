/*
 * Looks a button up once when the step is entered and compares its interactable state with a
 * wanted value at every ask.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepCondition.h"

#include <memory>

namespace Zentavo::Tutorial {

// Met while the button's interactable state equals targetValue; a missing button never meets it.
class OnButtonInteractableCondition final : public TutorialStepCondition {
public:
    std::unique_ptr<TutorialReference<engine::Button>> ButtonReference;
    bool targetValue = true;

    void OnEnableInit(TutorialStepGraph&) override {
        // A button that appears after this point is not picked up until the step is entered again.
        button = engine::WeakRef<engine::Button>(ButtonReference ? ButtonReference->GetObject() : nullptr);
    }
    void OnDisableInit() override {}
    bool IsConditionMet() override {
        const engine::Button* found = button.get();
        // The state is read live, so the condition can become unmet again. A missing button fails
        // even when targetValue is false.
        return found != nullptr && found->interactable() == targetValue;
    }

private:
    engine::WeakRef<engine::Button> button;
};

} // namespace Zentavo::Tutorial
