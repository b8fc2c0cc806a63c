/*
 * Declares an objective judged only by the player's current place, with no setup or race-end step
 * of its own beyond the base class.
 */
#pragma once

#include "game/catalogue/races/ObjectiveBase.h"

namespace Zentavo::Common {
class IntVariable;
}

namespace Zentavo::InGameSystem::Objective {

// Met while the player is first.
class FinishFirstObjective : public CarSystem::ObjectiveBase {
public:
    // The player's place, 1 = first.
    Common::IntVariable* myPosition = nullptr;

    // Both texts are built on this key, the status one with "STATE_" in front, so each form needs
    // a translation.
    std::string LocalizeBaseKey() const override { return "FINISH_FIRST"; }
    std::string LocalizedUITextForObjective() const override;
    std::string LocalizedStatusUITextForObjective() const override;
    std::string LocalizeVerbAndTarget() const override { return {}; }
    bool AchievedControl() override;

    static void Describe(engine::reflect::Describer<FinishFirstObjective>& d);
};

} // namespace Zentavo::InGameSystem::Objective
