/*
 * Shows the text of one objective and swaps between a ticked and an empty image as the objective
 * reports changes. Init chooses the objective and has to come before OnEnableInit, which
 * subscribes to it; OnDisableInit needs that same pointer to unsubscribe.
 */
#include "game/ui/race/hud/ObjectiveCheckBoxUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/catalogue/races/ObjectiveBase.h"

namespace Zentavo::RacingSystem::UI {

void ObjectiveCheckBoxUI::Init(CarSystem::ObjectiveBase* shownObjective) {
    objective = shownObjective;
    if (objective == nullptr || !objective->ShowObjectiveCheckBoxUIInGame()) {
        // Cleared as well for an objective that is not to be shown, so that enabling this box
        // later subscribes to nothing.
        objective = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Text* label = text.get()) {
        label->SetText(objective->LocalizedUITextForObjective());
    }
    // The box starts empty and is ticked only once the objective reports it.
    OnObjectiveStateChanged(false);
}

void ObjectiveCheckBoxUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    // The flag keeps a repeated enable from subscribing twice, which would outlast a single
    // unsubscribe.
    if (objective != nullptr && !subscribed) {
        objective->OnObjectiveStateChanged.Subscribe(this, &ObjectiveCheckBoxUI::OnObjectiveStateChanged);
        subscribed = true;
    }
}

void ObjectiveCheckBoxUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (objective != nullptr && subscribed) {
        objective->OnObjectiveStateChanged.Unsubscribe(this, &ObjectiveCheckBoxUI::OnObjectiveStateChanged);
        subscribed = false;
    }
}

void ObjectiveCheckBoxUI::OnObjectiveStateChanged(bool achieved) {
    if (engine::GameObject* check = checkImage.get()) {
        check->SetActive(achieved);
    }
    if (engine::GameObject* empty = notCheckedImage.get()) {
        empty->SetActive(!achieved);
    }
}

} // namespace Zentavo::RacingSystem::UI
