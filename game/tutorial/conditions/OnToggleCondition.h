#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/ui/Toggle.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/TutorialStepCondition.h"

#include <memory>
#include <optional>

namespace Zentavo::Tutorial {

// Met once the toggle was switched on since the step was entered (switching it off does nothing).
// disableDefaultClick holds the toggle's own listeners back while the step is entered, as for buttons.
class OnToggleCondition final : public TutorialStepCondition {
public:
    std::unique_ptr<TutorialReference<engine::Toggle>> ToggleReference;
    bool disableDefaultClick = false;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override;
    bool IsConditionMet() override { return isClicked; }

private:
    void OnValueChanged(bool isOn) {
        if (isOn) {
            isClicked = true;
        }
    }

    engine::WeakRef<engine::Toggle> toggle;
    std::optional<engine::Event<bool>> suspendedListeners;
    bool isClicked = false;
};

} // namespace Zentavo::Tutorial
