/*
 * Opens a popup on entering a step and keeps the returned reference, through which leaving the
 * step closes it.
 */
#include "game/tutorial/actions/ShowTutorialPopupAction.h"

#include "engine/ui/UIPopup.h"
#include "game/shell/ui/PopUpReference.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::Tutorial {

void ShowTutorialPopupAction::OnEnterStep(TutorialStepGraph&) {
    if (!tutorialPopupData) {
        return;
    }
    // The popup's name follows from the data's type. The data travels in a std::any as the shared
    // pointer itself, so a receiver has to cast to exactly that pointer type.
    const std::string name(UI::Tutorial::PopupNameOf(tutorialPopupData->GetTutorialPopupType()));
    popUpReference = UI::EventManager::OpenPopUp(name, std::any(tutorialPopupData));
}

void ShowTutorialPopupAction::OnExitStep() {
    if (popUpReference) {
        engine::UIPopup* popup = popUpReference->UiPopup.get();
        if (popup != nullptr && popup->IsVisible()) {
            popup->Hide(false);
        }
    }
    popUpReference.reset();
}

} // namespace Zentavo::Tutorial
