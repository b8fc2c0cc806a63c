#pragma once

#include "game/tutorial/TutorialStepAction.h"
#include "game/tutorial/popups/TutorialPopupData.h"

#include <memory>

namespace Zentavo::UI {
class PopUpReference;
}

namespace Zentavo::Tutorial {

// Opens the tutorial popup of its data's kind at once (never queued) when the step is entered, and
// hides it when the step is left if it is still there.
class ShowTutorialPopupAction final : public TutorialStepAction {
public:
    std::shared_ptr<const UI::Tutorial::TutorialPopupData> tutorialPopupData;

    void OnEnterStep(TutorialStepGraph& graph) override;
    void OnExitStep() override;

private:
    std::shared_ptr<UI::PopUpReference> popUpReference;
};

} // namespace Zentavo::Tutorial
