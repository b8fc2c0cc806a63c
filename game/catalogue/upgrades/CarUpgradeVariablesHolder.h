#pragma once

#include "engine/reflect/Reflect.h"
#include "game/catalogue/upgrades/UpgradeVariable.h"
#include "game/foundation/common/CarEnums.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/save/IDefaultValueCheckForSave.h"
#include "game/foundation/save/ISetToDefaultValues.h"

#include <map>
#include <vector>

// Car stats and vehicle points. Every car has six upgrade types, each with a stage the player raises
// with cash and five part slots; earned stars lift every type at once, fitted parts add fractions of a
// level. From those levels the four driving stats of the car's race type and class are computed, and
// the vehicle points that rank cars against each other. Everything is computed on demand from the car
// constants; nothing is cached. A missing upgrade type or class ratio is a data error
// (std::out_of_range), which content checks catch when the car is loaded.

namespace Zentavo::Common {
class CarConstantsHolder_SO;
}

namespace Zentavo::CarSystem {

class CarDatabase_SO;

// The upgrade levels and parts of one car, saved inside the car as {"v":{upgrade type:variable}}.
class CarUpgradeVariablesHolder : public SaveSystem::IDefaultValueCheckForSave,
                                  public SaveSystem::ISetToDefaultValues {
public:
    using CarUpgradeType = Common::CarUpgradeType;
    using CarStatType = Common::CarStatType;

    CarUpgradeVariablesHolder() = default;
    CarUpgradeVariablesHolder(const CarUpgradeVariablesHolder& other);
    CarUpgradeVariablesHolder& operator=(const CarUpgradeVariablesHolder& other);

    // Takes the car as owner and links every variable to this holder (with empty slots).
    void Init(CarDatabase_SO* car);
    CarDatabase_SO* CarDatabase() const { return carDatabase_SO; }
    const std::vector<float>& StatClassRatios() const { return statClassRatios; }
    const std::map<CarUpgradeType, UpgradeVariable>& UpgradeVariables() const { return upgradeVariables; }
    const Common::CarConstantsHolder_SO& CarConstants() const;

    // A copy at stage 1 everywhere, with no timers and no parts, owned by nobody yet.
    CarUpgradeVariablesHolder Clone() const;

    UpgradeVariable& GetUpgradeVariableByType(CarUpgradeType type);
    const UpgradeVariable& GetUpgradeVariableByType(CarUpgradeType type) const;

    // The star-included stage plus the boosts of the parts in open, fitted slots.
    float GetFinalUpgradeLevel(CarUpgradeType type) const;
    float GetFinalTotalUpgradeLevel() const;
    float GetStatLevelByType(CarStatType stat) const;
    float GetFinalStatLevelByType(CarStatType stat) const;
    float GetFinalStatLevelRatioByType(CarStatType stat) const;
    float GetStatValueByType(CarStatType stat) const;
    float GetFinalStatValueByType(CarStatType stat) const;
    Common::CarStatRange GetStatRange(CarStatType stat) const;
    Common::CarStatRange GetStatRangeWithPerformanceParts(CarStatType stat) const;
    float GetVehiclePoint() const;

    bool IsDefault() const override;
    void SetToDefaultValues() override;

    static void Describe(engine::reflect::Describer<CarUpgradeVariablesHolder>& d);

    // Designer data: where the car stands inside its class for each stat (-1 to 1).
    std::vector<float> statClassRatios;
    std::map<CarUpgradeType, UpgradeVariable> upgradeVariables;

private:
    float StarUpIncludedLevel(int upgradeType) const;
    float StatLevel(CarStatType stat, bool withParts) const;
    float StatValue(float statLevel, CarStatType stat) const;
    float ClassRatio(CarStatType stat) const;

    CarDatabase_SO* carDatabase_SO = nullptr;
};

} // namespace Zentavo::CarSystem
