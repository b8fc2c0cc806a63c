/*
 * Builds the yes/no confirmation popup in code. Register ties the popup's name to the builder, and
 * the builder sizes the given root, adds its background and behaviour, and creates the labels and
 * buttons as children. These are appended to the root's UIPopup lists in a fixed order, so their
 * position in the lists tells them apart.
 */
#include "game/shell/scenes/CommonPopUpTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/shell/ui/YesNoPopUp.h"

#include <string>

namespace Zentavo::Managers {

namespace {

constexpr float PopupWidth = 720.0f;
constexpr float PopupHeight = 320.0f;
// Two buttons and the 32 between them take 2 * 300 + 32 = 632, which fits the popup's width of
// 720.
constexpr float ButtonWidth = 300.0f;
constexpr float ButtonHeight = 72.0f;
// The house colours: amber for the primary action, a dark panel for the secondary one.
constexpr engine::Color PrimaryActionColour{1.0f, 0.702f, 0.0f};
constexpr engine::Color PrimaryActionTextColour{0.067f, 0.067f, 0.067f};
constexpr engine::Color SecondaryActionColour{0.2f, 0.2f, 0.2f};

engine::RectTransform* AddRect(engine::GameObject& object, engine::Vector2 size, engine::Vector2 at) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(at);
    return rect;
}

engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, engine::Vector2 at,
                       float fontSize) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    AddRect(*object, {PopupWidth - 40.0f, ButtonHeight}, at);
    auto* label = object->AddComponent<engine::Text>();
    label->alignment = engine::Text::Alignment::Center;
    label->fontSize = fontSize;
    // Keeps a caption from catching the press meant for the button it lies on.
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                          engine::Vector2 at, bool primary) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    AddRect(*object, {ButtonWidth, ButtonHeight}, at);
    object->AddComponent<engine::Image>()->color = primary ? PrimaryActionColour : SecondaryActionColour;
    auto* button = object->AddComponent<engine::Button>();
    auto* named = object->AddComponent<engine::NamedButton>();
    // The object's name doubles as the button's name, and the popup's name is its category, so
    // listeners can tell this Yes from one in another popup.
    named->buttonName = name;
    named->buttonCategory = std::string(Helper::PopUpNameStrings::YesAndNo);
    engine::Text* label = AddLabel(*object, "Label", {0.0f, 0.0f}, 32.0f);
    label->SetText(caption);
    // The secondary caption keeps the text component's own default colour.
    if (primary) {
        label->color = PrimaryActionTextColour;
    }
    return button;
}

} // namespace

void CommonPopUpTemplates::Register() {
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::YesAndNo), BuildYesNoPopup);
}

void CommonPopUpTemplates::BuildYesNoPopup(engine::GameObject& root) {
    AddRect(root, {PopupWidth, PopupHeight}, {0.0f, 0.0f});
    root.AddComponent<engine::Image>();
    root.AddComponent<UI::YesNoPopUp>();
    // Fetched, not added: the root must already carry a UIPopup, since the pointer is used below
    // without a check.
    auto* popup = root.GetComponent<engine::UIPopup>();
    // The header goes in first and the message second. Its height is 320 * 0.5 - 48 = 112 above
    // the middle.
    popup->labels.emplace_back(AddLabel(root, "Header", {0.0f, PopupHeight * 0.5f - 48.0f}, 40.0f));
    popup->labels.emplace_back(AddLabel(root, "Message", {0.0f, 20.0f}, 32.0f));
    // Gives -160 + 72 = -88: a button 72 high then reaches down to -124, 36 above the popup's
    // lower edge.
    const float buttonsY = -PopupHeight * 0.5f + ButtonHeight;
    // Yes is entry 0 and No entry 1. Their centres lie at -166 and 166, each half a button plus 16
    // from the middle. The captions are translated here, when the popup is built.
    popup->buttons.emplace_back(AddButton(root, "Yes", Common::LocalizationHelper::GetTranslation("YES"),
                                          {-ButtonWidth * 0.5f - 16.0f, buttonsY}, true));
    popup->buttons.emplace_back(AddButton(root, "No", Common::LocalizationHelper::GetTranslation("NO"),
                                          {ButtonWidth * 0.5f + 16.0f, buttonsY}, false));
}

} // namespace Zentavo::Managers
