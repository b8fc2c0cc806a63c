/*
 * Shows one reward car: SetActiveCarValues passes activeCar to the shared car info part, then sets
 * the description line and the dimming.
 */
#include "game/ui/race/CarRewardInCareerView.h"

#include "engine/core/CloneMap.h"
#include "engine/localization/Localization.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/common/EnumTable.h"

namespace Zentavo::UI {

std::string CarRewardInCareerView::RewardDescKey(const CarSystem::CarDatabase_SO& car) {
    return std::string(Common::EnumName(car.RaceType())) + "_CAR";
}

void CarRewardInCareerView::SetActiveCarValues() {
    // Init is called even with a null car; the description and the dimming then keep their former
    // state.
    carInfoBaseUI.Init(activeCar);
    if (activeCar == nullptr) {
        return;
    }
    if (engine::Text* text = rewardDesc.get()) {
        const std::string key = RewardDescKey(*activeCar);
        // A key with no translation is shown as it is.
        text->SetText(engine::Localization::Translate(key).value_or(key));
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        // An owned reward car is dimmed.
        group->SetEnabled(activeCar->IsUnlocked());
    }
}

void CarRewardInCareerView::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    // carInfoBaseUI is a plain member rather than an element of its own, so its shutdown is passed
    // on here.
    carInfoBaseUI.OnDisableInitInternal();
}

void CarRewardInCareerView::RemapReferences(const engine::CloneMap& map) {
    CarUI_ElementBase::RemapReferences(map);
    map.Remap(rewardDesc);
    map.Remap(canvasGroup);
}

} // namespace Zentavo::UI
