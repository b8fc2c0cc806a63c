/*
 * Reads the player's total damage live and compares it with a limit, and also puts that damage
 * into the status text. InitOnRaceStart links the objective to the running race's damage variable,
 * which the check and the status text then read directly. Without a linked variable the damage
 * shows as 0 and the objective counts as met.
 */
#include "game/race/objectives/FinishWithoutDamageObjective.h"

#include "engine/reflect/Describer.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/race/objectives/ObjectiveRaceValues.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"

#include <string>

namespace Zentavo::InGameSystem::Objective {

std::string FinishWithoutDamageObjective::LocalizedUITextForObjective() const {
    return Common::LocalizationHelper::GetTranslation("OBJECTIVE/FINISH_WITHOUT_DAMAGE");
}

std::string FinishWithoutDamageObjective::LocalizedStatusUITextForObjective() const {
    // The cast drops the fraction for display, so 12.9 is shown as 12, while AchievedControl
    // compares the full value.
    const int damage = currentDamage != nullptr ? static_cast<int>(currentDamage->Value) : 0;
    return Common::LocalizationHelper::GetTranslation(
        std::string(localizationCategory) + "STATE_" + LocalizeBaseKey(), {{"X", std::to_string(damage)}});
}

void FinishWithoutDamageObjective::InitOnRaceStart() {
    ObjectiveBase::InitOnRaceStart();
    // Without live values the variable set earlier stays in place.
    if (const auto* live = ObjectiveRaceValues::PlayerLiveValues()) {
        currentDamage = live->carTotalDamage;
    }
}

bool FinishWithoutDamageObjective::AchievedControl() {
    return currentDamage == nullptr || currentDamage->Value <= static_cast<float>(maxDamage);
}

void FinishWithoutDamageObjective::Describe(engine::reflect::Describer<FinishWithoutDamageObjective>& d) {
    d.Base<CarSystem::ObjectiveBase>();
    d.Field("maxDamage", "", &FinishWithoutDamageObjective::maxDamage);
    d.Field("currentDamage", "", &FinishWithoutDamageObjective::currentDamage);
}

} // namespace Zentavo::InGameSystem::Objective
