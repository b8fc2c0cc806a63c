#pragma once

#include "engine/ui/RectTransform.h"
#include "game/tutorial/TutorialReference.h"
#include "game/tutorial/popups/TutorialLocalizedMessage.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Zentavo::UI::Tutorial {

enum class TutorialPopupType {
    JustButtonFocus = 0,
    ButtonFocusWithMessage = 1,
    ButtonFocusWithTutor = 2,
    JustNextWithTutor = 3,
    YesNoWithTutor = 4,
    EmptyTutorial = 5
};

// The way from the message through the arrow to the target.
enum class TutorialPopupInfoDirection { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

using RectReference = Zentavo::Tutorial::TutorialReference<engine::RectTransform>;

// What a tutorial popup shows. The kinds build on each other: a focus lifts a target (and more
// objects) above the dimming; a focus with message adds an arrow, a message and a skip button; the
// tutor kinds show a header and a message with a next button or a yes/no choice.
struct TutorialPopupData {
    virtual ~TutorialPopupData() = default;
    virtual TutorialPopupType GetTutorialPopupType() const = 0;

    // The dimming overlay is made transparent.
    bool hideBG = false;
};

struct TutorialPopupData_JustButtonFocus : TutorialPopupData {
    TutorialPopupType GetTutorialPopupType() const override { return TutorialPopupType::JustButtonFocus; }

    std::shared_ptr<RectReference> objectToFocusReference;
    std::vector<std::shared_ptr<RectReference>> InteractableObjectListReferences;
    bool hideFocusCircle = false;
    // Where the focus circle sits on the target, as fractions of its box.
    float x = 0.5f;
    float y = 0.5f;

    engine::RectTransform* ObjectToFocus() const {
        return objectToFocusReference ? objectToFocusReference->GetObject() : nullptr;
    }
};

struct TutorialPopupData_ButtonFocusWithMessage : TutorialPopupData_JustButtonFocus {
    TutorialPopupType GetTutorialPopupType() const override {
        return TutorialPopupType::ButtonFocusWithMessage;
    }

    bool showSkipButton = false;
    // Seconds of real time.
    float skipButtonDelay = 0.0f;
    // A fraction of the target's size.
    float arrowOffset = 0.0f;
    TutorialPopupInfoDirection tutorialPopupInfoDirection = TutorialPopupInfoDirection::LeftToRight;
    TutorialLocalizedMessage mainMessage;

    std::string MessageKey() const { return mainMessage.Localized(); }
};

struct TutorialPopupData_ButtonFocusFocusWithTutor : TutorialPopupData_ButtonFocusWithMessage {
    TutorialPopupType GetTutorialPopupType() const override {
        return TutorialPopupType::ButtonFocusWithTutor;
    }
};

struct TutorialPopupData_JustNextFocusWithTutor : TutorialPopupData {
    TutorialPopupType GetTutorialPopupType() const override { return TutorialPopupType::JustNextWithTutor; }

    TutorialLocalizedMessage headerMessage;
    TutorialLocalizedMessage mainMessage;

    std::string HeaderKey() const { return headerMessage.Localized(); }
    std::string MessageKey() const { return mainMessage.Localized(); }
};

struct TutorialPopupData_YesNoWithTutor : TutorialPopupData_JustNextFocusWithTutor {
    TutorialPopupType GetTutorialPopupType() const override { return TutorialPopupType::YesNoWithTutor; }

    TutorialLocalizedMessage yesMessage;
    TutorialLocalizedMessage noMessage;

    std::string YesKey() const { return yesMessage.Localized(); }
    std::string NoKey() const { return noMessage.Localized(); }
};

struct TutorialPopupData_EmptyTutorial : TutorialPopupData {
    TutorialPopupType GetTutorialPopupType() const override { return TutorialPopupType::EmptyTutorial; }
};

// The popup name each kind opens under.
constexpr std::string_view PopupNameOf(TutorialPopupType type) {
    switch (type) {
    case TutorialPopupType::JustButtonFocus:
        return "TutorialPopUp_JustButtonFocus";
    case TutorialPopupType::ButtonFocusWithMessage:
        return "TutorialPopUp_ButtonFocusWithMessage";
    case TutorialPopupType::ButtonFocusWithTutor:
        return "TutorialPopUp_ButtonFocusWithTutor";
    case TutorialPopupType::JustNextWithTutor:
        return "TutorialPopUp_JustNextWithTutor";
    case TutorialPopupType::YesNoWithTutor:
        return "TutorialPopupData_YesNoWithTutor";
    case TutorialPopupType::EmptyTutorial:
        return "TutorialPopupData_EmptyTutorial";
    }
    return {};
}

} // namespace Zentavo::UI::Tutorial
