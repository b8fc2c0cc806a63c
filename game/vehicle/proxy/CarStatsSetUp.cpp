/*
 * Feeds a catalogue car's final stats to its proxy while two upgrade levels are temporarily
 * raised. Guard objects remember the levels, the raise changes the catalogue's own upgrade
 * variables, and the stats are read before the guards go out of scope. The shorter overload only
 * looks up the minimum level and forwards to the longer one.
 */
#include "game/vehicle/proxy/CarStatsSetUp.h"

#include "engine/math/Mathf.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::KARVOTranslator {

namespace {

using Common::CarStatType;
using Common::CarUpgradeType;

// Puts a stage level back when the set-up is over, however it ends.
class StageLevelRestore {
public:
    // The level is read here, so a guard must be created before anything changes its upgrade.
    explicit StageLevelRestore(CarSystem::UpgradeVariable& upgrade)
        : upgrade(upgrade), level(upgrade.StageLevel()) {}
    ~StageLevelRestore() { upgrade.SetStageLevel(level); }
    StageLevelRestore(const StageLevelRestore&) = delete;
    StageLevelRestore& operator=(const StageLevelRestore&) = delete;

    void Raise(float difference, float minimum) {
        // Counts from the remembered level, so a second call replaces the first raise instead of
        // adding to it. With a minimum of 1, level 3 raised by 0.5 gives 3.5, while level 0 raised
        // by 0.5 gives 1.
        upgrade.SetStageLevel(engine::Mathf::Max(level + difference, minimum));
    }

private:
    CarSystem::UpgradeVariable& upgrade;
    const float level;
};

} // namespace

void CarStatsSetUp::SetCarStatsFromDatabase(KarvoProxyControllerBase& proxy, CarSystem::CarDatabase_SO& car,
                                            float upgradeDifference, float levelDifference,
                                            float minimumUpgradeValue) {
    CarSystem::CarUpgradeVariablesHolder& upgrades = car.GetCarUpgradeVariablesHolder();
    StageLevelRestore tires(upgrades.GetUpgradeVariableByType(CarUpgradeType::TIRES));
    StageLevelRestore gearbox(upgrades.GetUpgradeVariableByType(CarUpgradeType::GEARBOX));
    tires.Raise(upgradeDifference, minimumUpgradeValue);
    gearbox.Raise(upgradeDifference, minimumUpgradeValue);

    // A difference of exactly 0.4 still takes the other branch. Above it the ratio starts at 0.025
    // and grows: 0.95 gives (0.95 - 0.4) / 1.1 = 0.5 and so 0.0625, and 1.5 gives 0.1.
    if (levelDifference > 0.4f) {
        proxy.ExtraApplyForceOnDriftRatio =
            engine::Mathf::Lerp(0.025f, 0.1f, (levelDifference - 0.4f) / 1.1f);
        proxy.IsAfterDriftZoneAccelerationLimiterActive = false;
    } else {
        proxy.ExtraApplyForceOnDriftRatio = 0.0f;
        proxy.IsAfterDriftZoneAccelerationLimiterActive = true;
    }

    // The stats have to be read while both guards are alive, or the raised levels would not count.
    proxy.SetCarStats(upgrades.GetFinalStatValueByType(CarStatType::TopSpeed),
                      upgrades.GetFinalStatLevelRatioByType(CarStatType::TopSpeed),
                      upgrades.GetFinalStatValueByType(CarStatType::Acceleration),
                      upgrades.GetFinalStatLevelRatioByType(CarStatType::Acceleration),
                      upgrades.GetFinalStatValueByType(CarStatType::Handling),
                      upgrades.GetFinalStatLevelRatioByType(CarStatType::Handling),
                      upgrades.GetFinalStatValueByType(CarStatType::Nitro),
                      upgrades.GetFinalStatLevelRatioByType(CarStatType::Nitro), car.CarClass());
}

void CarStatsSetUp::SetCarStatsFromDatabase(KarvoProxyControllerBase& proxy, CarSystem::CarDatabase_SO& car,
                                            float upgradeDifference, float levelDifference) {
    // The constants holder must already exist when this overload is called.
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    SetCarStatsFromDatabase(proxy, car, upgradeDifference, levelDifference,
                            constants->RaceConstants().upgradeDifferenceMinimumUpgradeValue);
}

} // namespace Zentavo::KARVOTranslator
