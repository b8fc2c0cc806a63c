#pragma once

#include "game/catalogue/races/ObjectiveBase.h"

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem::Objective {

// Met while the race time is below the target time.
class FinishBeforeTimeObjective : public CarSystem::ObjectiveBase {
public:
    int targetTime = 0;
    // The race time; the running race's own once the race starts.
    Common::FloatVariable* raceTimer = nullptr;

    std::string LocalizeBaseKey() const override { return "FINISH_BEFORE_TIME"; }
    std::string LocalizedUITextForObjective() const override;
    std::string LocalizedStatusUITextForObjective() const override;
    std::string LocalizeVerbAndTarget() const override { return {}; }
    void InitOnRaceStart() override;
    bool AchievedControl() override;

    static void Describe(engine::reflect::Describer<FinishBeforeTimeObjective>& d);
};

} // namespace Zentavo::InGameSystem::Objective
