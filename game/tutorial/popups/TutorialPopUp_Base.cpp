/*
 * Handles the shared life of tutorial popups: set-up records the popup as the latest one and
 * applies the overlay setting, and destruction announces the close with the popup's data.
 * ButtonToPress then asks that latest popup for its button.
 */
#include "game/tutorial/popups/TutorialPopUp_Base.h"

#include "engine/ui/UIPopup.h"
#include "game/tutorial/popups/TutorialUIEventManager.h"

namespace Zentavo::UI::Tutorial {

void TutorialPopUp_Base::FirstInit() {
    PopUpBase::FirstInit();
    // Held weakly, so a destroyed popup reads as null in ButtonToPress.
    lastOpened = engine::WeakRef<TutorialPopUp_Base>(this);
    const TutorialPopupData* popupData = Data();
    if (popupData != nullptr && popupData->hideBG) {
        if (engine::Image* overlay = overlayBg.get()) {
            overlay->color.a = 0.0f;
        }
    }
}

void TutorialPopUp_Base::OnDestroyInit() {
    PopUpBase::OnDestroyInit();
    if (closedAnnounced) {
        return;
    }
    // Set before the announcement, so a repeated call, even from one of its listeners, does not
    // announce twice.
    closedAnnounced = true;
    if (const TutorialPopupData* popupData = Data()) {
        EventManager::TutorialPopupClosed(*popupData);
    }
}

void TutorialPopUp_Base::OnClickHide() {
    HideSelf();
}

engine::Button* TutorialPopUp_Base::ButtonToPress() {
    const TutorialPopUp_Base* popup = lastOpened.get();
    if (popup == nullptr) {
        return nullptr;
    }
    const engine::UIPopup* uiPopup = popup->uIPopup.get();
    if (uiPopup == nullptr || uiPopup->state() != engine::UIPopup::State::Visible) {
        return nullptr;
    }
    return popup->OwnButtonToPress();
}

void TutorialPopup_EmptyTutorial::FirstInit() {
    TutorialPopUp_Base::FirstInit();
    Bind(closeButton.get(), &TutorialPopup_EmptyTutorial::OnClickHide);
}

} // namespace Zentavo::UI::Tutorial
