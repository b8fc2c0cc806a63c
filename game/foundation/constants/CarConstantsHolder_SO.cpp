/*
 * Turns the designer's car tuning tables into stat ranges and values, and checks the tables when
 * the asset is enabled. The stat lookups convert their enumerations to indices and read through
 * one bounds-checked accessor, so a table that is too short raises an exception instead of being
 * read past its end. GetStatValue interpolates inside the range that GetCarStatRange blends from
 * two class entries, and GetMinMaxRangeForStat takes its limits from that blend or from the
 * per-stat lists. The check on enabling only logs, so the lookups still test what they depend on.
 */
#include "game/foundation/constants/CarConstantsHolder_SO.h"

#include "engine/log/Debug.h"
#include "game/foundation/common/EnumTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Zentavo::Common {

namespace {

// An enumeration as a table index; a value outside the enumeration becomes an index no table has.
template <class E> std::size_t IndexOf(E value) {
    // The cast of -1 gives the largest std::size_t, which At rejects for every table, so an
    // undefined value ends in the same exception as a missing row.
    return IsDefined(value) ? static_cast<std::size_t>(EnumToInt(value)) : std::size_t(-1);
}

// Returns a reference into the table, so it holds only while the table is not changed. The last
// argument serves the error message alone.
template <class T> const T& At(const std::vector<T>& table, std::size_t index, const char* what) {
    if (index >= table.size()) {
        throw std::out_of_range(std::string("the car constants have no entry ") + std::to_string(index) +
                                " in " + what);
    }
    return table[index];
}

} // namespace

// The quoted keys are independent of the member names beside them, so renaming a member leaves its
// key as it is.
void CarConstantsHolder_SO::Describe(engine::reflect::Describer<CarConstantsHolder_SO>& d) {
    using C = CarConstantsHolder_SO;
    d.Field("isMoreDetailedUpgradeValuesEachClass", "", &C::isMoreDetailedUpgradeValuesEachClass);
    d.Field("sameUpgradeValuesEachClassCount", "", &C::sameUpgradeValuesEachClassCount);
    d.Field("upgradeWaitingTimes", "", &C::upgradeWaitingTimes);
    d.Field("extraStarCount", "", &C::extraStarCount);
    d.Field("firstStarUpgradeCount", "", &C::firstStarUpgradeCount);
    d.Field("upgradeRangeDivision", "", &C::upgradeRangeDivision);
    d.Field("performancePartUnlockData", "", &C::performancePartUnlockData);
    d.Field("carUpgradeAndStatWeights", "", &C::carUpgradeAndStatWeights);
    d.Field("carStatDefaultValues", "", &C::carStatDefaultValues);
    d.Field("carVehiclePointLookUp", "", &C::carVehiclePointLookUp);
    d.Field("carStatValuesLookUp", "", &C::carStatValuesLookUp);
    d.Field("carStatVisualMultipliers", "", &C::carStatVisualMultipliers);
    d.Field("carUpgradeTypeCount", "", &C::carUpgradeTypeCount);
    d.Field("carStatTypeCount", "", &C::carStatTypeCount);
}

bool CarConstantsHolder_SO::IsDetailed(CarStatType carStatType) const {
    return At(isMoreDetailedUpgradeValuesEachClass, IndexOf(carStatType),
              "isMoreDetailedUpgradeValuesEachClass");
}

CarStatRange CarConstantsHolder_SO::GetCarStatRange(RaceType raceType, CarStatType carStatType,
                                                    CarClass carClass, float ratio) const {
    const auto& byStat = At(carStatValuesLookUp, IndexOf(raceType), "carStatValuesLookUp");
    const auto& byClass = At(byStat, IndexOf(carStatType), "carStatValuesLookUp");
    const std::size_t classIndex = IndexOf(carClass);
    const CarStatRange& own = At(byClass, classIndex, "carStatValuesLookUp");

    const std::size_t classCount = EnumCount<CarClass>();
    std::size_t neighbour = 0;
    // Entries 0 to 4 are the classes, 5 lies below the lowest and 6 above the highest. A ratio of
    // 0.5 picks entry 3 for class index 2 and entry 6 for index 4; -0.5 picks entry 1 for index 2
    // and entry 5 for index 0. A ratio of 0 also picks an entry, which has to exist even though
    // its share is then zero.
    if (ratio >= 0.0f && classIndex >= classCount - 1) {
        neighbour = classCount + 1;
    } else if (ratio > 0.0f) {
        neighbour = classIndex + 1;
    } else if (classIndex == 0) {
        neighbour = classCount;
    } else {
        neighbour = classIndex - 1;
    }
    const CarStatRange& other = At(byClass, neighbour, "carStatValuesLookUp");

    // The sign has already chosen the neighbour, so only the magnitude counts here. With an own
    // minimum of 10, a neighbour's of 20 and a ratio of 0.25, the blended minimum is 12.5; a ratio
    // of -3 is held to a share of 1 and lands on the neighbour.
    const float share = std::clamp(std::fabs(ratio), 0.0f, 1.0f);
    CarStatRange range{own.minValue + (other.minValue - own.minValue) * share,
                       own.maxValue + (other.maxValue - own.maxValue) * share};
    // Detailed stats are scaled after the blend, by the signed ratio and not the clamped share:
    // the 12.5 above becomes 15.625 at 0.25, while a ratio of -0.25 multiplies by 0.75.
    if (IsDetailed(carStatType)) {
        range.minValue *= 1.0f + ratio;
        range.maxValue *= 1.0f + ratio;
    }
    return range;
}

float CarConstantsHolder_SO::GetStatValue(float upgrade, RaceType raceType, CarStatType carStatType,
                                          CarClass carClass, float ratio) const {
    // The field starts at 0, and a floating-point division by it would yield infinity or NaN
    // without any error, so it is refused first.
    if (upgradeRangeDivision <= 0) {
        throw std::logic_error("\"" + name + "\": upgradeRangeDivision must be positive");
    }
    const CarStatRange range = GetCarStatRange(raceType, carStatType, carClass, ratio);
    // With a range of 100 to 200 and a division of 50, upgrade 10 gives 120 and upgrade 60 gives
    // 220, past the maximum.
    return range.minValue +
           (range.maxValue - range.minValue) * upgrade / static_cast<float>(upgradeRangeDivision);
}

std::pair<float, float> CarConstantsHolder_SO::GetMinMaxRangeForStat(RaceType raceType,
                                                                     CarStatType carStatType) const {
    const auto& byStat = At(carStatDefaultValues, IndexOf(raceType), "carStatDefaultValues");
    const CarStatDefaultValues& values = At(byStat, IndexOf(carStatType), "carStatDefaultValues");
    // At ratio 1 the blend lands wholly on the neighbour chosen for class A, so the upper limit is
    // that entry's maximum and not A's own. No scaling applies, because the stat is not detailed.
    if (!IsDetailed(carStatType)) {
        return {values.worstClassFirstValue,
                GetCarStatRange(raceType, carStatType, CarClass::A, 1.0f).maxValue};
    }
    // On an empty list min_element and max_element return the end iterator, which must not be
    // dereferenced below.
    if (values.worstValues.empty() || values.bestValues.empty()) {
        throw std::out_of_range("\"" + name + "\": carStatDefaultValues lacks worstValues or bestValues");
    }
    // Worst values 3, 1, 2 and best values 7, 9, 8 give the pair (1, 9), whatever order the
    // classes are listed in.
    return {*std::min_element(values.worstValues.begin(), values.worstValues.end()),
            *std::max_element(values.bestValues.begin(), values.bestValues.end())};
}

// Each problem is logged and the checks go on, so one load can show several of them. Sizes are
// compared with "less than", so longer tables pass.
void CarConstantsHolder_SO::OnEnable() {
    const auto report = [this](const std::string& problem) {
        engine::Debug::LogError("\"" + name + "\": " + problem);
    };
    const std::size_t races = EnumCount<RaceType>();
    const std::size_t stats = EnumCount<CarStatType>();
    const std::size_t classes = EnumCount<CarClass>();
    const std::size_t upgrades = EnumCount<CarUpgradeType>();

    if (isMoreDetailedUpgradeValuesEachClass.size() < stats) {
        report("isMoreDetailedUpgradeValuesEachClass needs one entry per stat");
    }
    if (upgradeWaitingTimes.size() < classes) {
        report("upgradeWaitingTimes needs one row per car class");
    }
    if (carUpgradeAndStatWeights.size() < upgrades ||
        std::any_of(carUpgradeAndStatWeights.begin(), carUpgradeAndStatWeights.end(),
                    [&](const auto& row) { return row.size() < stats; })) {
        report("carUpgradeAndStatWeights needs a weight for every upgrade type and stat");
    }
    if (carVehiclePointLookUp.size() < classes) {
        report("carVehiclePointLookUp needs one entry per car class");
    }
    if (upgradeRangeDivision <= 0) {
        report("upgradeRangeDivision must be positive");
    }
    if (carStatDefaultValues.size() < races) {
        report("carStatDefaultValues needs one row per race type");
    }
    for (const auto& row : carStatDefaultValues) {
        if (row.size() < stats) {
            report("carStatDefaultValues needs an entry for every stat");
        }
        for (const auto& values : row) {
            if (values.worstValues.empty() || values.bestValues.empty()) {
                report("carStatDefaultValues needs worstValues and bestValues");
            }
        }
    }
    if (carStatValuesLookUp.size() < races) {
        report("carStatValuesLookUp needs one table per race type");
    }
    for (const auto& byStat : carStatValuesLookUp) {
        if (byStat.size() < stats) {
            report("carStatValuesLookUp needs a row for every stat");
        }
        // The class axis needs the two outer entries as well, because GetCarStatRange reads them
        // for the lowest and highest class.
        for (const auto& byClass : byStat) {
            if (byClass.size() < ClassEntryCount) {
                report("carStatValuesLookUp needs " + std::to_string(ClassEntryCount) +
                       " class entries: the five classes, below the lowest, above the highest");
            }
        }
    }
}

} // namespace Zentavo::Common
