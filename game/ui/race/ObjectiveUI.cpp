/*
 * Fills a fixed set of text lines with the active race's objectives, pairing line i with objective
 * i.
 */
#include "game/ui/race/ObjectiveUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/races/ObjectiveBase.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"

namespace Zentavo::UI {

void ObjectiveUI::ShowPanel(bool show, CarSystem::RaceCategoryListHolder_SO* category,
                            CarSystem::CarDatabase_SO* car) {
    // The panel is switched before the race is looked up, so with no active race it can be visible
    // with its lines unchanged.
    gameObject()->SetActive(show);
    const CarSystem::Race_SO_Base* race = category != nullptr ? category->ActiveRace() : nullptr;
    if (!show || race == nullptr) {
        return;
    }
    const auto& objectives = race->Objectives();
    // The loop runs over the lines: with three lines and two objectives the third line is hidden,
    // with two lines and three objectives the third objective isn't shown.
    for (std::size_t i = 0; i < objectiveDetailUis.size(); ++i) {
        engine::Text* text = objectiveDetailUis[i].get();
        if (text == nullptr) {
            continue;
        }
        CarSystem::ObjectiveBase* objective = i < objectives.size() ? objectives[i] : nullptr;
        text->gameObject()->SetActive(objective != nullptr);
        if (objective != nullptr) {
            // Must come before the text is read, as it gives the objective the category and car
            // its target depends on.
            objective->InitBeforeRace(category, car);
            text->SetText(objective->LocalizedUITextForObjective());
        }
    }
}

void ObjectiveUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& detail : objectiveDetailUis) {
        map.Remap(detail);
    }
}

} // namespace Zentavo::UI
