/*
 * Builds one button for each card source of the popup's car whenever the popup is enabled, and
 * destroys them when it is disabled. The car comes from the popup's data, the sources from the
 * scene's card resource manager, and the look of a button from a layout loaded by name. The list
 * of weak references joins the two halves: enabling appends to it, disabling walks it and empties
 * it.
 */
#include "game/ui/race/WhereToGetPopUp.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/log/Debug.h"
#include "engine/ui/UILayout.h"
#include "game/shell/managers/CardResourceManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/race/RaceSOWhereToGetButton.h"

namespace Zentavo::UI {

void WhereToGetPopUp::OnEnableInit() {
    PopUpBase::OnEnableInit();
    if (engine::Text* header = headerText.get()) {
        const std::string blueprint = engine::Localization::Translate("BLUEPRINT").value_or("BLUEPRINT");
        const std::string line = engine::Localization::Translate("WHERE_TO_GET_X").value_or("WHERE_TO_GET_X");
        // When a translation is missing, its key stands in, so the header still gets a text; the
        // word for the blueprint then replaces the X parameter of the line.
        header->SetText(engine::Localization::ApplyParameters(line, {{"X", blueprint}}, false));
    }
    const WhereToGetPopUpData* popupData = Data();
    const auto* sources = engine::Object::FindObjectOfType<Managers::CardResourceManager>();
    engine::Transform* content = contentTransform.get();
    // The header is already set here, so a popup without data, manager or content element still
    // shows its title, only without buttons.
    if (popupData == nullptr || sources == nullptr || content == nullptr) {
        return;
    }
    std::string error;
    const auto layout = engine::UILayout::Load(whereToGetButtonPrefab, &error);
    if (!layout) {
        engine::Debug::LogError("Where to get: " + error);
        return;
    }
    for (Common::ICardResource* source : sources->GetCarCardResources(popupData->CarDatabase)) {
        engine::GameObject* object = layout->Instantiate(content, true);
        // The number is the list's size before the append, and the list is emptied on disable, so
        // the names start at Source0 each time.
        object->name = "Source" + std::to_string(buttons.size());
        auto* button = object->AddComponent<RaceSOWhereToGetButton>();
        if (engine::Transform* label = object->transform()->Find("Label")) {
            button->text = engine::WeakRef<engine::Text>(label->GetComponent<engine::Text>());
        }
        button->button = engine::WeakRef<engine::Button>(object->GetComponent<engine::Button>());
        object->SetActive(true);
        button->Init(source);
        // The source has to be handed over by Init before the button's enable step runs.
        button->OnEnableInit();
        buttons.emplace_back(button);
    }
    // Runs once after the loop, so a single layout pass takes in all the new buttons.
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void WhereToGetPopUp::OnDisableInit() {
    PopUpBase::OnDisableInit();
    for (const auto& entry : buttons) {
        // An entry whose button is already gone gives null and is skipped.
        if (WhereToGetButton* button = entry.get()) {
            if (button->Enabled()) {
                button->OnDisableInit();
            }
            engine::Object::Destroy(button->gameObject());
        }
    }
    buttons.clear();
}

void WhereToGetPopUp::RemapReferences(const engine::CloneMap& map) {
    PopUpBase::RemapReferences(map);
    map.Remap(headerText);
    map.Remap(contentTransform);
    map.Remap(layoutHelperManager);
    for (auto& button : buttons) {
        map.Remap(button);
    }
}

} // namespace Zentavo::UI
