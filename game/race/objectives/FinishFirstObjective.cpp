/*
 * Reads the player's place from one shared variable, both for the status text and for the check,
 * and keeps no result of its own.
 */
#include "game/race/objectives/FinishFirstObjective.h"

#include "engine/reflect/Describer.h"
#include "game/foundation/text/LocalizationHelper.h"
#include "game/foundation/variables/IntVariable.h"

#include <string>

namespace Zentavo::InGameSystem::Objective {

std::string FinishFirstObjective::LocalizedUITextForObjective() const {
    return Common::LocalizationHelper::GetTranslation(std::string(localizationCategory) + LocalizeBaseKey());
}

std::string FinishFirstObjective::LocalizedStatusUITextForObjective() const {
    // 0 stands for a missing position variable.
    const int place = myPosition != nullptr ? myPosition->Value : 0;
    return Common::LocalizationHelper::GetTranslation(
        std::string(localizationCategory) + "STATE_" + LocalizeBaseKey(), {{"X", std::to_string(place)}});
}

bool FinishFirstObjective::AchievedControl() {
    // Place 1 passes and 2 fails. The null check matters because a missing place read as 0 would
    // pass.
    return myPosition != nullptr && myPosition->Value < 2;
}

void FinishFirstObjective::Describe(engine::reflect::Describer<FinishFirstObjective>& d) {
    d.Base<CarSystem::ObjectiveBase>();
    d.Field("myPosition", "", &FinishFirstObjective::myPosition);
}

} // namespace Zentavo::InGameSystem::Objective
