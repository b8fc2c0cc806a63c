#pragma once

#include "game/catalogue/races/ObjectiveBase.h"
#include "game/foundation/common/CarEnums.h"

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem::Objective {

// Met once the player's drift score reaches the target score. The target is worked out from the
// category's difficulty and the car: what a car of the race's average upgrade level scores drifting
// three quarters of the race time with the usual multiplier build-up and nitro; the same category
// race always gets the same target.
class DriftScoreObjective : public CarSystem::ObjectiveBase {
public:
    int targetScore = 0;
    // The race length.
    float targetTimeInSeconds = 90.0f;
    Common::FloatVariable* raceTimer = nullptr;
    Common::FloatVariable* myDriftScoreVariable = nullptr;

    int TargetScore() const { return targetScore; }
    float TargetTimeInSeconds() const { return targetTimeInSeconds; }

    std::string LocalizeBaseKey() const override { return "REACH_DRIFT_SCORE"; }
    std::string LocalizedUITextForObjective() const override;
    std::string LocalizedStatusUITextForObjective() const override;
    // The target-score caption, then the target grouped, on two lines.
    std::string LocalizeVerbAndTarget() const override;
    void InitBeforeRace(CarSystem::RaceCategoryListHolder_SO* list,
                        CarSystem::CarDatabase_SO* playerCar) override;
    void InitOnRaceStart() override;
    bool AchievedControl() override;

    void CalculateTargetScore(const CarSystem::RaceCategoryListHolder_SO* list,
                              const CarSystem::CarDatabase_SO* car);
    static float GetNitroTimeInSeconds(double targetLevel, Common::CarClass carClass);
    // The score rule on its own numbers: drift points per second, race length, the multiplier cap
    // and the seconds per multiplier step, the nitro seconds. Before rounding to 100.
    static int TargetScoreFor(double dps, float raceSeconds, int maxMultiplier, float nextMultiplierTime,
                              double nitroSeconds);
    // The mean multiplier over the drifting time D with steps of g seconds up to the cap.
    static double AverageMultiplier(double drifting, double stepSeconds, int maxMultiplier);

    static void Describe(engine::reflect::Describer<DriftScoreObjective>& d);
};

} // namespace Zentavo::InGameSystem::Objective
