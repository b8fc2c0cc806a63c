/*
 * Deals the race's objectives out to a fixed list of check boxes and passes its own enabling and
 * disabling on to them. FirstInit must come first, because it decides which boxes hold an
 * objective.
 */
#include "game/ui/race/hud/ObjectiveManagerInGameUI.h"

#include "engine/core/GameObject.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/ui/race/hud/ObjectiveCheckBoxUI.h"

namespace Zentavo::UI {

void ObjectiveManagerInGameUI::FirstInit() {
    static const std::vector<CarSystem::ObjectiveBase*> none;
    const auto& objectives = race != nullptr ? race->Objectives() : none;
    bool anyShown = false;
    for (const CarSystem::ObjectiveBase* objective : objectives) {
        anyShown = anyShown || (objective != nullptr && objective->ShowObjectiveCheckBoxUIInGame());
    }
    if (engine::GameObject* header = objectiveHeader.get()) {
        header->SetActive(anyShown);
    }
    for (std::size_t i = 0; i < objectiveCheckBoxUIList.size(); ++i) {
        if (RacingSystem::UI::ObjectiveCheckBoxUI* box = objectiveCheckBoxUIList[i].get()) {
            // A box beyond the last objective gets null and hides itself: with two objectives and
            // three boxes, the third disappears.
            box->Init(i < objectives.size() ? objectives[i] : nullptr);
        }
    }
}

void ObjectiveManagerInGameUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    for (const auto& box : objectiveCheckBoxUIList) {
        // Boxes that Init left without an objective are skipped and so stay disabled.
        if (auto* alive = box.get(); alive != nullptr && alive->objective != nullptr) {
            alive->OnEnableInit();
        }
    }
}

void ObjectiveManagerInGameUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (const auto& box : objectiveCheckBoxUIList) {
        // Only boxes that were enabled are disabled, which keeps the two calls paired.
        if (auto* alive = box.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

} // namespace Zentavo::UI
