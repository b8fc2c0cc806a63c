/*
 * Connects the buttons of the tutor popups and fills their texts from the popup data. The yes/no
 * popup runs the next popup's FirstInit first, which covers header and message, and then adds its
 * two buttons and captions. Either answer is raised on EventManager before OnClickHide closes the
 * popup.
 */
#include "game/tutorial/popups/TutorialPopup_JustNextFocusWithTutor_Base.h"

#include "game/tutorial/popups/TutorialUIEventManager.h"

namespace Zentavo::UI::Tutorial {

void TutorialPopup_JustNextFocusWithTutor_Base::FirstInit() {
    TutorialPopUp_Base::FirstInit();
    // Bound before the data check, so the button works even when there is no matching data. The
    // yes/no template never sets nextButton, so Bind receives null there.
    Bind(nextButton.get(), &TutorialPopup_JustNextFocusWithTutor_Base::OnClickHide);
    // Also serves the yes/no popup, whose data type derives from this one.
    const auto* tutorData = Data<TutorialPopupData_JustNextFocusWithTutor>();
    if (tutorData == nullptr) {
        return;
    }
    if (engine::Text* header = headerText.get()) {
        header->SetText(tutorData->HeaderKey());
    }
    if (engine::Text* body = messageText.get()) {
        body->SetText(tutorData->MessageKey());
    }
}

void TutorialPopup_YesNoWithTutor::FirstInit() {
    TutorialPopup_JustNextFocusWithTutor_Base::FirstInit();
    Bind(yesButton.get(), &TutorialPopup_YesNoWithTutor::OnClickYes);
    Bind(noButton.get(), &TutorialPopup_YesNoWithTutor::OnClickNo);
    const auto* askData = Data<TutorialPopupData_YesNoWithTutor>();
    if (askData == nullptr) {
        return;
    }
    if (engine::Text* yes = yesText.get()) {
        yes->SetText(askData->YesKey());
    }
    if (engine::Text* no = noText.get()) {
        no->SetText(askData->NoKey());
    }
}

void TutorialPopup_YesNoWithTutor::OnClickYes() {
    EventManager::TutorialYesNoClicked(true);
    OnClickHide();
}

void TutorialPopup_YesNoWithTutor::OnClickNo() {
    EventManager::TutorialYesNoClicked(false);
    OnClickHide();
}

} // namespace Zentavo::UI::Tutorial
