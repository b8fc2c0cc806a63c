#pragma once

#include "game/catalogue/races/ObjectiveBase.h"

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem::Objective {

// Met while the player's car has taken at most maxDamage.
class FinishWithoutDamageObjective : public CarSystem::ObjectiveBase {
public:
    int maxDamage = 0;
    // The player's total damage; the running race's own once the race starts.
    Common::FloatVariable* currentDamage = nullptr;

    std::string LocalizeBaseKey() const override { return "FINISH_WITHOUT_DAMAGE"; }
    std::string LocalizedUITextForObjective() const override;
    std::string LocalizedStatusUITextForObjective() const override;
    std::string LocalizeVerbAndTarget() const override { return {}; }
    void InitOnRaceStart() override;
    bool AchievedControl() override;

    static void Describe(engine::reflect::Describer<FinishWithoutDamageObjective>& d);
};

} // namespace Zentavo::InGameSystem::Objective
