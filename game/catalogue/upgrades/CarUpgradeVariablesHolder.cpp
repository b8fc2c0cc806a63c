/*
 * Derives a car's levels, stats and vehicle points from its upgrade variables. An upgrade level
 * starts from the variable's star-included level, and the Final variants add the boosts of the
 * parts in use. Stat levels are weighted sums of those levels, and the constants turn them into
 * values for the owner's race type and class. Init has to link the car before values, ranges or
 * points are asked for; level sums work without one. The formulas treat level 1 as the starting
 * point, hence the subtractions of 1.
 */
#include "game/catalogue/upgrades/CarUpgradeVariablesHolder.h"

#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/save/SaveTypeTraits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Zentavo::CarSystem {

namespace {

// The loops count types from 0, so this cast relies on the enum's values running from 0 without
// gaps.
Common::CarUpgradeType UpgradeTypeAt(int index) {
    return static_cast<Common::CarUpgradeType>(index);
}

} // namespace

// A copy keeps the designer data and the variables but not the owner: the copy's owner links it.
CarUpgradeVariablesHolder::CarUpgradeVariablesHolder(const CarUpgradeVariablesHolder& other)
    : statClassRatios(other.statClassRatios), upgradeVariables(other.upgradeVariables) {
    // The copied variables have to be linked to this holder, not to the one they were copied from.
    for (auto& [type, variable] : upgradeVariables) {
        variable.Init(this);
    }
}

CarUpgradeVariablesHolder& CarUpgradeVariablesHolder::operator=(const CarUpgradeVariablesHolder& other) {
    // The car pointer is deliberately absent below: the assigned holder keeps its own car and
    // takes over only the ratios and variables, which are then linked to it.
    if (this != &other) {
        statClassRatios = other.statClassRatios;
        upgradeVariables = other.upgradeVariables;
        for (auto& [type, variable] : upgradeVariables) {
            variable.Init(this);
        }
    }
    return *this;
}

void CarUpgradeVariablesHolder::Init(CarDatabase_SO* car) {
    carDatabase_SO = car;
    for (auto& [type, variable] : upgradeVariables) {
        variable.Init(this);
    }
}

const Common::CarConstantsHolder_SO& CarUpgradeVariablesHolder::CarConstants() const {
    // A holder without a car, such as a fresh copy, reads the global constants, so its level sums
    // can be asked for before Init.
    if (carDatabase_SO != nullptr) {
        return carDatabase_SO->Constants().CarConstantsHolder();
    }
    return CarSystemConstantsHolder_SO::Instance()->CarConstantsHolder();
}

CarUpgradeVariablesHolder CarUpgradeVariablesHolder::Clone() const {
    CarUpgradeVariablesHolder copy(*this);
    // Only the variables are reset; the class ratios stay as copied. The clone belongs to no car
    // until Init is called on it.
    copy.SetToDefaultValues();
    return copy;
}

UpgradeVariable& CarUpgradeVariablesHolder::GetUpgradeVariableByType(CarUpgradeType type) {
    const auto found = upgradeVariables.find(type);
    // A missing type throws instead of being added with a default variable, which would hide
    // incomplete car data.
    if (found == upgradeVariables.end()) {
        throw std::out_of_range("the car has no upgrade variable for " + Common::EnumToString(type));
    }
    return found->second;
}

const UpgradeVariable& CarUpgradeVariablesHolder::GetUpgradeVariableByType(CarUpgradeType type) const {
    // The non-const overload only searches and never inserts, so casting const away changes
    // nothing in the holder.
    return const_cast<CarUpgradeVariablesHolder*>(this)->GetUpgradeVariableByType(type);
}

float CarUpgradeVariablesHolder::GetFinalUpgradeLevel(CarUpgradeType type) const {
    const UpgradeVariable& variable = GetUpgradeVariableByType(type);
    float level = variable.StarUpIncludedLevel();
    const PerformancePartsHolder& parts = variable.GetPerformancePartsHolder();
    // Parts count only while they are available for this variable. A star-included level of 4 with
    // parts in use that boost by 0.5 and 0.25 gives 4.75.
    if (parts.IsPerformancePartsAvailable()) {
        for (const PerformancePart* part : parts.GetUsingPerformanceParts()) {
            level += part->BoostLevel();
        }
    }
    return level;
}

float CarUpgradeVariablesHolder::GetFinalTotalUpgradeLevel() const {
    float total = 0.0f;
    // The constants decide how many types are summed, so the holder needs a variable for each of
    // them; a gap makes the lookup throw.
    for (int t = 0; t < CarConstants().CarUpgradeTypeCount(); ++t) {
        total += GetFinalUpgradeLevel(UpgradeTypeAt(t));
    }
    return total;
}

float CarUpgradeVariablesHolder::StarUpIncludedLevel(int upgradeType) const {
    return GetUpgradeVariableByType(UpgradeTypeAt(upgradeType)).StarUpIncludedLevel();
}

float CarUpgradeVariablesHolder::StatLevel(CarStatType stat, bool withParts) const {
    const Common::CarConstantsHolder_SO& constants = CarConstants();
    const auto& weights = constants.CarUpgradeAndStatWeights();
    const auto s = static_cast<std::size_t>(stat);
    float sum = 0.0f;
    for (int t = 0; t < constants.CarUpgradeTypeCount(); ++t) {
        const float level = withParts ? GetFinalUpgradeLevel(UpgradeTypeAt(t)) : StarUpIncludedLevel(t);
        // Weights are indexed by upgrade type, then by stat. Levels 3 and 5 with weights 0.25 and
        // 0.75 give 0.75 + 3.75 = 4.5. When a stat's weights add up to 1, a car with every level
        // at 1 has stat level 1.
        sum += level * weights.at(static_cast<std::size_t>(t)).at(s);
    }
    return sum;
}

float CarUpgradeVariablesHolder::GetStatLevelByType(CarStatType stat) const {
    return StatLevel(stat, false);
}

float CarUpgradeVariablesHolder::GetFinalStatLevelByType(CarStatType stat) const {
    return StatLevel(stat, true);
}

float CarUpgradeVariablesHolder::GetFinalStatLevelRatioByType(CarStatType stat) const {
    // Level 1 gives 0, and with a division of 10 level 6 gives 0.5. The result is not clamped, so
    // boosts from parts can carry it above 1.
    return (GetFinalStatLevelByType(stat) - 1.0f) / static_cast<float>(CarConstants().UpgradeRangeDivision());
}

float CarUpgradeVariablesHolder::ClassRatio(CarStatType stat) const {
    return statClassRatios.at(static_cast<std::size_t>(stat));
}

float CarUpgradeVariablesHolder::StatValue(float statLevel, CarStatType stat) const {
    // Race type and class come from the car, so without an owner there is nothing to look the
    // value up by.
    if (carDatabase_SO == nullptr) {
        throw std::logic_error("car stats asked of an upgrade holder that belongs to no car");
    }
    return CarConstants().GetStatValue(statLevel - 1.0f, carDatabase_SO->RaceType(), stat,
                                       carDatabase_SO->CarClass(), ClassRatio(stat));
}

float CarUpgradeVariablesHolder::GetStatValueByType(CarStatType stat) const {
    return StatValue(GetStatLevelByType(stat), stat);
}

float CarUpgradeVariablesHolder::GetFinalStatValueByType(CarStatType stat) const {
    return StatValue(GetFinalStatLevelByType(stat), stat);
}

Common::CarStatRange CarUpgradeVariablesHolder::GetStatRange(CarStatType stat) const {
    if (carDatabase_SO == nullptr) {
        throw std::logic_error("a stat range asked of an upgrade holder that belongs to no car");
    }
    return CarConstants().GetCarStatRange(carDatabase_SO->RaceType(), stat, carDatabase_SO->CarClass(),
                                          ClassRatio(stat));
}

Common::CarStatRange CarUpgradeVariablesHolder::GetStatRangeWithPerformanceParts(CarStatType stat) const {
    // Only the maximum moves. If the parts lift the stat from 200 to 212, a maximum of 250 becomes
    // 262.
    Common::CarStatRange range = GetStatRange(stat);
    // What the parts add is taken first, so a car without parts keeps its range exactly.
    range.maxValue += GetFinalStatValueByType(stat) - GetStatValueByType(stat);
    return range;
}

float CarUpgradeVariablesHolder::GetVehiclePoint() const {
    if (carDatabase_SO == nullptr) {
        throw std::logic_error("vehicle points asked of an upgrade holder that belongs to no car");
    }
    const Common::CarConstantsHolder_SO& constants = CarConstants();
    const auto& lookUp = constants.CarVehiclePointLookUps();
    const int count = static_cast<int>(lookUp.size());
    const int c = static_cast<int>(carDatabase_SO->CarClass());
    const auto& own = lookUp.at(static_cast<std::size_t>(c));
    // At either end of the table the neighbour is the class itself, so the difference is 0 and a
    // ratio pointing past the lowest or highest class adds nothing.
    const float below = lookUp.at(static_cast<std::size_t>(std::max(0, c - 1))).initialValue;
    const float above = lookUp.at(static_cast<std::size_t>(std::min(count - 1, c + 1))).initialValue;
    const int statCount = constants.CarStatTypeCount();

    float points = own.initialValue;
    for (int i = 0; i < statCount; ++i) {
        // Each stat moves the points by its share of the way to the neighbouring class. With 4
        // stats, own 400 and above 600, a ratio of 0.5 adds 200 / 4 * 0.5 = 25; with below 300, a
        // ratio of -0.5 adds -100 / 4 * 0.5 = -12.5. The difference already carries the sign,
        // hence the fabs.
        const float ratio = statClassRatios.at(static_cast<std::size_t>(i));
        if (ratio < 0.0f) {
            points += (below - own.initialValue) / static_cast<float>(statCount) * std::fabs(ratio);
        } else if (ratio > 0.0f) {
            points += (above - own.initialValue) / static_cast<float>(statCount) * std::fabs(ratio);
        }
    }
    for (int t = 0; t < constants.CarUpgradeTypeCount(); ++t) {
        // Only levels above 1 earn points, boosts from parts included: level 4.5 at 20 points a
        // level adds 70.
        points += (GetFinalUpgradeLevel(UpgradeTypeAt(t)) - 1.0f) * own.eachUpgradeValue;
    }
    return points;
}

bool CarUpgradeVariablesHolder::IsDefault() const {
    // The class ratios play no part here, and a holder with no variables counts as default.
    return std::all_of(upgradeVariables.begin(), upgradeVariables.end(),
                       [](const auto& entry) { return entry.second.IsDefault(); });
}

void CarUpgradeVariablesHolder::SetToDefaultValues() {
    for (auto& [type, variable] : upgradeVariables) {
        variable.SetToDefaultValues();
    }
}

void CarUpgradeVariablesHolder::Describe(engine::reflect::Describer<CarUpgradeVariablesHolder>& d) {
    // Describing the type also registers it with the save traits, a side effect to keep when the
    // fields change.
    SaveSystem::SaveTypeTraits::Register<CarUpgradeVariablesHolder>();
    d.Field("statClassRatios", "", &CarUpgradeVariablesHolder::statClassRatios);
    d.Field("upgradeVariables", "v", &CarUpgradeVariablesHolder::upgradeVariables);
}

} // namespace Zentavo::CarSystem
