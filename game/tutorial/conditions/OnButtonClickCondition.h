#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepCondition.h"

#include <memory>
#include <optional>

namespace Zentavo::Tutorial {

// Met once the button was clicked since the step was entered. With disableDefaultClick the button's
// own listeners are held back while the step is entered (the click then only moves the tutorial on)
// and given back when it is left. A button that cannot be found is logged and the condition stays
// unmet.
class OnButtonClickCondition final : public TutorialStepCondition {
public:
    std::unique_ptr<TutorialReference<engine::Button>> ButtonReference;
    bool disableDefaultClick = false;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override;
    bool IsConditionMet() override { return isClicked; }

private:
    void OnClick() { isClicked = true; }

    engine::WeakRef<engine::Button> button;
    std::optional<engine::Event<>> suspendedListeners;
    bool isClicked = false;
};

} // namespace Zentavo::Tutorial
