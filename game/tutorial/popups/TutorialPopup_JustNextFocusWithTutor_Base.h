#pragma once

#include "engine/ui/Text.h"
#include "game/tutorial/popups/TutorialPopUp_Base.h"

namespace Zentavo::UI::Tutorial {

// A tutor popup: a header and a message over the dimming, and a next button that closes it.
class TutorialPopup_JustNextFocusWithTutor_Base : public TutorialPopUp_Base {
public:
    engine::WeakRef<engine::Text> headerText;
    engine::WeakRef<engine::Text> messageText;
    engine::WeakRef<engine::Button> nextButton;

    void FirstInit() override;

protected:
    engine::Button* OwnButtonToPress() const override { return nextButton.get(); }
};

class TutorialPopup_JustNextFocusWithTutor final : public TutorialPopup_JustNextFocusWithTutor_Base {};

// A tutor popup that asks: the answer goes out on the tutorial hub before the popup starts hiding.
class TutorialPopup_YesNoWithTutor final : public TutorialPopup_JustNextFocusWithTutor_Base {
public:
    engine::WeakRef<engine::Text> yesText;
    engine::WeakRef<engine::Text> noText;
    engine::WeakRef<engine::Button> yesButton;
    engine::WeakRef<engine::Button> noButton;

    void FirstInit() override;
    void OnClickYes();
    void OnClickNo();

protected:
    engine::Button* OwnButtonToPress() const override { return yesButton.get(); }
};

} // namespace Zentavo::UI::Tutorial
