/*
 * Fills a fixed set of detail lines from the requirement list of the race passed in, pairing the
 * two by index. The widget references are weak and checked one by one, so a line with no tick or
 * background still shows its text.
 */
#include "game/ui/race/RequirementUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/unlock/Requirement_Base.h"

namespace Zentavo::UI {

// With show true and a null race the panel turns on, but its lines keep whatever they held before.
void RequirementUI::ShowPanel(bool show, const CarSystem::Race_SO_Base* race) {
    gameObject()->SetActive(show);
    if (!show || race == nullptr) {
        return;
    }
    const auto& requirements = race->requirements.RequirementList();
    for (std::size_t i = 0; i < requirementDetailUis.size(); ++i) {
        Detail& detail = requirementDetailUis[i];
        engine::Text* text = detail.text.get();
        if (text == nullptr) {
            continue;
        }
        // Lines past the end of the list get null and are hidden: with three lines and one
        // requirement, indexes 1 and 2 disappear.
        const CarSystem::Requirement_Base* requirement = i < requirements.size() ? requirements[i] : nullptr;
        text->gameObject()->SetActive(requirement != nullptr);
        if (requirement == nullptr) {
            continue;
        }
        text->SetText(requirement->LocalizedUITextForRequirement());
        const bool met = requirement->IsRequirementMet() == Common::RequirementMetState::CurrentCarMeets;
        if (engine::Image* check = detail.checkImage.get()) {
            check->SetSpriteName(met ? checkedSprite : notCheckedSprite);
            check->color = met ? engine::Color::white() : litBlackColor;
        }
        if (engine::Image* background = detail.bgImage.get()) {
            background->color = met ? dimYellowColor : litYellowColor;
        }
        text->color.a = met ? 0.5f : 1.0f;
    }
    // A single requirement hides the separator even when the race's operator is OR.
    if (engine::GameObject* separator = orText.get()) {
        separator->SetActive(requirements.size() > 1 && race->requirements.OrOperator());
    }
}

void RequirementUI::RemapReferences(const engine::CloneMap& map) {
    for (Detail& detail : requirementDetailUis) {
        map.Remap(detail.text);
        map.Remap(detail.checkImage);
        map.Remap(detail.bgImage);
    }
    map.Remap(orText);
}

} // namespace Zentavo::UI
