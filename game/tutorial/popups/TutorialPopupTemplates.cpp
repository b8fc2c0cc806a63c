/*
 * Builds the object trees of the six tutorial popups in code and registers one builder per popup
 * type under the name PopupNameOf gives. Every builder goes through MakeRoot, which puts the
 * stretched rect, the dimming image and the popup component on the root; shared helpers then add
 * child objects and store references to them in the popup's public fields. The popup classes reach
 * their parts through those fields, so a new part needs both a child object and a field
 * assignment. In the message and tutor kinds the header and message labels and the action buttons
 * are also appended to the root's UIPopup, if it has one.
 */
#include "game/tutorial/popups/TutorialPopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/tutorial/popups/TutorialPopUp_JustButtonFocus_Base.h"
#include "game/tutorial/popups/TutorialPopup_JustNextFocusWithTutor_Base.h"

#include <string>

namespace Zentavo::UI::Tutorial {

namespace {

using engine::GameObject;

constexpr engine::Color DimColour{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color PanelColour{0.102f, 0.122f, 0.161f, 0.92f};
constexpr engine::Color PrimaryActionColour{1.0f, 0.702f, 0.0f};
constexpr engine::Color PrimaryActionTextColour{0.067f, 0.067f, 0.067f};
constexpr engine::Color SecondaryActionColour{0.247f, 0.663f, 0.961f};
// The same red, green and blue as PrimaryActionColour at 35 % alpha, so the target stays visible
// through the circle; a change of the accent colour has to be made in both.
constexpr engine::Color FocusColour{1.0f, 0.702f, 0.0f, 0.35f};
// Label widths and button columns of the tutor panel derive from this width, but the vertical
// offsets are fixed numbers. With centred pivots the header spans 118 to 182, the message -60 to
// 100 and the buttons -188 to -92, inside the panel's -210 to 210; a lower panel needs new
// offsets.
constexpr engine::Vector2 PanelSize{1150.0f, 420.0f};
constexpr engine::Vector2 ButtonSize{320.0f, 96.0f};

// Leaves anchors and pivot at the RectTransform defaults; only MakeRoot sets anchors itself.
engine::RectTransform* AddRect(GameObject& object, engine::Vector2 size, engine::Vector2 at) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return rect;
}

GameObject* AddChild(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at) {
    GameObject* child = GameObject::Create(name, parent.transform());
    AddRect(*child, size, at);
    return child;
}

// Labels do not take touches, so a caption lying over its button does not keep the tap from the
// button beneath it.
engine::Text* AddLabel(GameObject& parent, const std::string& name, engine::Vector2 size, engine::Vector2 at,
                       float fontSize) {
    GameObject* object = AddChild(parent, name, size, at);
    auto* label = object->AddComponent<engine::Text>();
    label->alignment = engine::Text::Alignment::Center;
    label->fontSize = fontSize;
    label->raycastTarget = false;
    return label;
}

// The object's name doubles as the first caption. For "Yes" and "No" the popup's FirstInit
// replaces it with the localized text, which is why those two callers ask for the label through
// labelOut; the others leave it null.
engine::Button* AddButton(GameObject& parent, const std::string& name, engine::Vector2 at,
                          engine::Color colour, engine::Text** labelOut = nullptr) {
    GameObject* object = AddChild(parent, name, ButtonSize, at);
    object->AddComponent<engine::Image>()->color = colour;
    auto* button = object->AddComponent<engine::Button>();
    engine::Text* label = AddLabel(*object, "Label", ButtonSize, {0.0f, 0.0f}, 30.0f);
    label->color = PrimaryActionTextColour;
    label->SetText(name);
    if (labelOut != nullptr) {
        *labelOut = label;
    }
    return button;
}

// The popup's root: the whole screen, dimmed, catching every touch that misses what it lifts.
template <class T> T* MakeRoot(GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the rect exactly as large as its
    // parent, whatever the screen size.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
    auto* overlay = root.AddComponent<engine::Image>();
    overlay->color = DimColour;
    // T has to offer an overlayBg field; the helpers below likewise rely on the field names they
    // assign, checked when the template is instantiated.
    auto* popup = root.AddComponent<T>();
    popup->overlayBg = engine::WeakRef<engine::Image>(overlay);
    return popup;
}

template <class T> void AddFocusParts(GameObject& root, T& popup) {
    GameObject* circle = AddChild(root, "FocusCircle", {160.0f, 160.0f}, {0.0f, 0.0f});
    auto* image = circle->AddComponent<engine::Image>();
    image->color = FocusColour;
    // The circle sits over the target, so it must let touches through for the target to be
    // pressed.
    image->raycastTarget = false;
    popup.focusObject =
        engine::WeakRef<engine::RectTransform>(circle->template GetComponent<engine::RectTransform>());
}

// Adds the focus circle first, then the arrow, the info box and the skip button. The arrow and the
// box start at zero because their place depends on the target, which is not known while the
// template is built.
template <class T> void AddMessageParts(GameObject& root, T& popup) {
    AddFocusParts(root, popup);
    // Longer along x, so that a rotation of 0 lies along the LeftToRight direction, matching the
    // angles in TutorialPositionHelper::SetPositionOutside.
    GameObject* arrow = AddChild(root, "Arrow", {96.0f, 48.0f}, {0.0f, 0.0f});
    auto* arrowImage = arrow->AddComponent<engine::Image>();
    arrowImage->color = PrimaryActionColour;
    arrowImage->raycastTarget = false;
    popup.arrowRect = engine::WeakRef<engine::RectTransform>(arrow->GetComponent<engine::RectTransform>());
    GameObject* info = AddChild(root, "Info", {640.0f, 180.0f}, {0.0f, 0.0f});
    info->AddComponent<engine::Image>()->color = PanelColour;
    popup.infoRect = engine::WeakRef<engine::RectTransform>(info->GetComponent<engine::RectTransform>());
    // A child of the info box, so it moves along with it; 600 by 160 inside 640 by 180 leaves 20
    // units at the sides and 10 above and below.
    popup.message =
        engine::WeakRef<engine::Text>(AddLabel(*info, "Message", {600.0f, 160.0f}, {0.0f, 0.0f}, 30.0f));
    // A child of the root rather than of the info box, so moving the box around the target does
    // not move the button.
    popup.skipButton =
        engine::WeakRef<engine::Button>(AddButton(root, "Skip", {760.0f, -420.0f}, SecondaryActionColour));
    // Has to follow the assignments above, since the lists are filled from the popup's own
    // references. Without a UIPopup on the root the popup's fields are still set.
    if (auto* uiPopup = root.GetComponent<engine::UIPopup>()) {
        uiPopup->labels.emplace_back(popup.message.get());
        uiPopup->buttons.emplace_back(popup.skipButton.get());
    }
}

template <class T> T* AddTutorParts(GameObject& root) {
    auto* popup = MakeRoot<T>(root);
    GameObject* panel = AddChild(root, "Panel", PanelSize, {0.0f, 0.0f});
    panel->AddComponent<engine::Image>()->color = PanelColour;
    // The width is 1150 - 64 = 1086, which leaves 32 units free on either side of the panel.
    popup->headerText = engine::WeakRef<engine::Text>(
        AddLabel(*panel, "Header", {PanelSize.x - 64.0f, 64.0f}, {0.0f, 150.0f}, 40.0f));
    popup->messageText = engine::WeakRef<engine::Text>(
        AddLabel(*panel, "Message", {PanelSize.x - 64.0f, 160.0f}, {0.0f, 20.0f}, 30.0f));
    if (auto* uiPopup = root.GetComponent<engine::UIPopup>()) {
        uiPopup->labels.emplace_back(popup->headerText.get());
        uiPopup->labels.emplace_back(popup->messageText.get());
    }
    return popup;
}

} // namespace

void TutorialPopupTemplates::BuildJustButtonFocus(GameObject& root) {
    // MakeRoot runs while the arguments are evaluated, so the root has its rect, overlay and popup
    // component before the first child is added.
    AddFocusParts(root, *MakeRoot<TutorialPopUp_JustButtonFocus>(root));
}

void TutorialPopupTemplates::BuildButtonFocusWithMessage(GameObject& root) {
    AddMessageParts(root, *MakeRoot<TutorialPopUp_ButtonFocusWithMessage>(root));
}

void TutorialPopupTemplates::BuildButtonFocusWithTutor(GameObject& root) {
    // The parts are the same as for the focus with message; only the popup class on the root
    // differs.
    AddMessageParts(root, *MakeRoot<TutorialPopup_ButtonFocusFocusWithTutor>(root));
}

void TutorialPopupTemplates::BuildJustNextWithTutor(GameObject& root) {
    auto* popup = AddTutorParts<TutorialPopup_JustNextFocusWithTutor>(root);
    // Finds the child by the name AddTutorParts gave it, and the result is used without a null
    // check, so the two names must change together.
    GameObject* panel = root.transform()->Find("Panel")->gameObject();
    // Right-aligned with a margin of 32: 1150 / 2 - 320 / 2 - 32 = 383 from the panel's middle to
    // the button's middle.
    popup->nextButton = engine::WeakRef<engine::Button>(AddButton(
        *panel, "Next", {PanelSize.x * 0.5f - ButtonSize.x * 0.5f - 32.0f, -140.0f}, PrimaryActionColour));
    if (auto* uiPopup = root.GetComponent<engine::UIPopup>()) {
        uiPopup->buttons.emplace_back(popup->nextButton.get());
    }
}

void TutorialPopupTemplates::BuildYesNoWithTutor(GameObject& root) {
    auto* popup = AddTutorParts<TutorialPopup_YesNoWithTutor>(root);
    GameObject* panel = root.transform()->Find("Panel")->gameObject();
    engine::Text* yesLabel = nullptr;
    engine::Text* noLabel = nullptr;
    // The yes button takes the place of the next button, x = 383. The no button goes one button
    // width and a gap of 24 to its left: 383 - 320 - 24 = 39.
    const float x = PanelSize.x * 0.5f - ButtonSize.x * 0.5f - 32.0f;
    popup->yesButton = engine::WeakRef<engine::Button>(
        AddButton(*panel, "Yes", {x, -140.0f}, PrimaryActionColour, &yesLabel));
    popup->noButton = engine::WeakRef<engine::Button>(
        AddButton(*panel, "No", {x - ButtonSize.x - 24.0f, -140.0f}, SecondaryActionColour, &noLabel));
    // The captions are kept as references of their own so that FirstInit can set them without
    // searching the buttons' children.
    popup->yesText = engine::WeakRef<engine::Text>(yesLabel);
    popup->noText = engine::WeakRef<engine::Text>(noLabel);
    if (auto* uiPopup = root.GetComponent<engine::UIPopup>()) {
        uiPopup->buttons.emplace_back(popup->yesButton.get());
        uiPopup->buttons.emplace_back(popup->noButton.get());
    }
}

void TutorialPopupTemplates::BuildEmptyTutorial(GameObject& root) {
    auto* popup = MakeRoot<TutorialPopup_EmptyTutorial>(root);
    // The whole dimming is the button that closes it.
    popup->closeButton = engine::WeakRef<engine::Button>(root.AddComponent<engine::Button>());
}

// Both the builders and whoever opens a popup should take the name from PopupNameOf: the prefixes
// differ between the kinds, so a name put together by hand can miss its template. A new kind needs
// a case there and a line here.
void TutorialPopupTemplates::Register() {
    using engine::UIPopup;
    UIPopup::RegisterTemplate(std::string(PopupNameOf(TutorialPopupType::JustButtonFocus)),
                              BuildJustButtonFocus);
    UIPopup::RegisterTemplate(std::string(PopupNameOf(TutorialPopupType::ButtonFocusWithMessage)),
                              BuildButtonFocusWithMessage);
    UIPopup::RegisterTemplate(std::string(PopupNameOf(TutorialPopupType::ButtonFocusWithTutor)),
                              BuildButtonFocusWithTutor);
    UIPopup::RegisterTemplate(std::string(PopupNameOf(TutorialPopupType::JustNextWithTutor)),
                              BuildJustNextWithTutor);
    UIPopup::RegisterTemplate(std::string(PopupNameOf(TutorialPopupType::YesNoWithTutor)),
                              BuildYesNoWithTutor);
    UIPopup::RegisterTemplate(std::string(PopupNameOf(TutorialPopupType::EmptyTutorial)), BuildEmptyTutorial);
}

} // namespace Zentavo::UI::Tutorial
