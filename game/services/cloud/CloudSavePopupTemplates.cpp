/*
 * Builds the two cloud popups in code and registers the builders under their popup names. Small
 * helpers make the labels, buttons, message panels and text columns, and the two builders place
 * them and store weak references in the popup component. The popup classes later use those
 * references to show panels, fill texts and bind taps, so what is wired here must match what they
 * expect.
 */
#include "game/services/cloud/CloudSavePopupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPopup.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/services/cloud/CloudSaveConflictPopup.h"
#include "game/services/cloud/CloudSaveProgressPopup.h"

#include <array>

namespace Zentavo::ThirdParty {

namespace {

using engine::GameObject;

// The layout is counted in these two units: widths are fractions of Width, and heights and
// vertical offsets are multiples of Row.
constexpr float Width = 720.0f;
constexpr float Row = 56.0f;
// The house colours of a primary action: amber with near-black text.
constexpr engine::Color PrimaryActionColour{1.0f, 0.702f, 0.0f};
constexpr engine::Color PrimaryActionTextColour{0.067f, 0.067f, 0.067f};

// Creates a child object with a centred text of one Row in height; the returned pointer is for
// wiring, as the object belongs to the parent's hierarchy.
engine::Text* AddLabel(GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vector2 at, float width = Width) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {width, Row};
    rect->SetAnchoredPosition(at);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->alignment = engine::Text::Alignment::Center;
    // Labels also lie on top of buttons, where a label that took raycasts would catch the tap
    // meant for the button.
    label->raycastTarget = false;
    return label;
}

// Makes a button 324 wide (720 * 0.45) with a label of the same size. No listener is bound here;
// the popup's FirstInit does that.
engine::Button* AddButton(GameObject& parent, const std::string& name, const std::string& textKey,
                          engine::Vector2 at) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {Width * 0.45f, Row};
    rect->SetAnchoredPosition(at);
    object->AddComponent<engine::Image>()->color = PrimaryActionColour;
    auto* button = object->AddComponent<engine::Button>();
    AddLabel(*object, "Label", Common::LocalizationHelper::GetTranslation(textKey), {0.0f, 0.0f},
             Width * 0.45f)
        ->color = PrimaryActionTextColour;
    return button;
}

// A panel: one translated message in the middle of the popup.
engine::WeakRef<GameObject> AddPanel(GameObject& root, const std::string& name, const std::string& textKey) {
    GameObject* panel = GameObject::Create(name, root.transform());
    panel->AddComponent<engine::RectTransform>()->sizeDelta = {Width, Row * 2.0f};
    AddLabel(*panel, "Message", Common::LocalizationHelper::GetTranslation(textKey), {0.0f, 0.0f});
    // Panels start hidden, and CloudSaveProgressPopup::ShowOnly later activates the one that fits
    // the state.
    panel->SetActive(false);
    return engine::WeakRef<GameObject>(panel);
}

// Builds a title and six empty fields under one column object. The column itself is not moved: x
// is applied to each label, so the caller's offset decides which half of the popup the texts fall
// in.
LocalAndCloudTexts AddColumn(GameObject& root, const std::string& name, const std::string& titleKey,
                             float x) {
    GameObject* column = GameObject::Create(name, root.transform());
    column->AddComponent<engine::RectTransform>()->sizeDelta = {Width * 0.5f, Row * 8.0f};
    AddLabel(*column, "Title", Common::LocalizationHelper::GetTranslation(titleKey), {x, Row * 3.0f},
             Width * 0.5f);
    std::array<engine::Text*, 6> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Fields step down one Row at a time below the title at 168: field 0 sits at 56 * 2 = 112,
        // field 2 at 0 and field 5 at 56 * -3 = -168.
        fields[i] = AddLabel(*column, "Field" + std::to_string(i), "",
                             {x, Row * (2.0f - static_cast<float>(i))}, Width * 0.5f);
    }
    // The index fixes the meaning of each field, so this order is also the order on screen from
    // top to bottom: account, level, cars, cash, gold, date.
    LocalAndCloudTexts texts;
    texts.accountName = engine::WeakRef<engine::Text>(fields[0]);
    texts.racerLevelText = engine::WeakRef<engine::Text>(fields[1]);
    texts.ownedCarsText = engine::WeakRef<engine::Text>(fields[2]);
    texts.cashText = engine::WeakRef<engine::Text>(fields[3]);
    texts.goldText = engine::WeakRef<engine::Text>(fields[4]);
    texts.lastPlayedText = engine::WeakRef<engine::Text>(fields[5]);
    return texts;
}

// Adds the root's RectTransform and its Image; both builders call it before they add anything
// else.
void AddBackground(GameObject& root, float height) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {Width, height};
    root.AddComponent<engine::Image>();
}

} // namespace

// The five panels share the same place, which works because at most one of them is shown at a
// time.
void CloudSavePopupTemplates::BuildProgressPopup(GameObject& root) {
    AddBackground(root, Row * 4.0f);
    auto* popup = root.AddComponent<CloudSaveProgressPopup>();
    popup->savingPanel = AddPanel(root, "SavingPanel", "CLOUD_SAVING");
    popup->loadingPanel = AddPanel(root, "LoadingPanel", "CLOUD_LOADING");
    popup->progressSavedPanel = AddPanel(root, "SavedPanel", "CLOUD_SAVED");
    popup->progressLoadFailPanel = AddPanel(root, "LoadFailPanel", "CLOUD_LOAD_FAILED");
    popup->progressSaveFailPanel = AddPanel(root, "SaveFailPanel", "CLOUD_SAVE_FAILED");
    // Used without a null check, so the root must carry a UIPopup by this point.
    auto* ui = root.GetComponent<engine::UIPopup>();
    // Close has to stay the first entry in buttons, because CloudSaveProgressPopup::FirstInit
    // binds its close action to the front one.
    ui->buttons.emplace_back(AddButton(root, "Close", "CLOUD_CLOSE", {0.0f, -Row * 1.5f}));
}

// Lays out a title, two columns and two buttons. As in the progress popup, the root must carry a
// UIPopup.
void CloudSavePopupTemplates::BuildConflictPopup(GameObject& root) {
    AddBackground(root, Row * 10.0f);
    auto* popup = root.AddComponent<CloudSaveConflictPopup>();
    auto* ui = root.GetComponent<engine::UIPopup>();
    ui->labels.emplace_back(AddLabel(
        root, "Title", Common::LocalizationHelper::GetTranslation("CLOUD_CHOOSE"), {0.0f, Row * 4.0f}));
    // The columns are 360 wide and shifted by 180 to either side, so they meet in the middle
    // without overlapping.
    popup->localDataTexts = AddColumn(root, "Local", "CLOUD_LOCAL_COPY", -Width * 0.25f);
    popup->cloudDataTexts = AddColumn(root, "Cloud", "CLOUD_CLOUD_COPY", Width * 0.25f);
    // Each button shares the x of its column, which puts the choice under the copy it stands for;
    // at 324 wide and 360 apart they leave a gap of 36.
    auto* keep = AddButton(root, "KeepLocal", "CLOUD_KEEP_LOCAL", {-Width * 0.25f, -Row * 4.0f});
    auto* take = AddButton(root, "TakeCloud", "CLOUD_TAKE_CLOUD", {Width * 0.25f, -Row * 4.0f});
    // The popup binds its taps through these two references, not through the order of ui->buttons.
    popup->keepLocalButton = engine::WeakRef<engine::Button>(keep);
    popup->takeCloudButton = engine::WeakRef<engine::Button>(take);
    ui->buttons.emplace_back(keep);
    ui->buttons.emplace_back(take);
}

// Must run before either popup is asked for by name, since the builders are tied to the names
// here.
void CloudSavePopupTemplates::Register() {
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::CloudSaveProgressPopUp),
                                      BuildProgressPopup);
    engine::UIPopup::RegisterTemplate(std::string(Helper::PopUpNameStrings::CloudSavePopUp),
                                      BuildConflictPopup);
}

} // namespace Zentavo::ThirdParty
