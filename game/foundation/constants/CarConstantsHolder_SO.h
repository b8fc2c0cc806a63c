#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/CarEnums.h"

#include <utility>
#include <vector>

namespace Zentavo::Common {

// One switch of a designer's table of switches (a list of booleans in content).
struct BoolFlag {
    bool value = false;
    operator bool() const { return value; }
    bool operator==(const BoolFlag&) const = default;
};

} // namespace Zentavo::Common

template <> struct engine::reflect::ValueCodec<Zentavo::Common::BoolFlag> {
    static Json ToJson(const Zentavo::Common::BoolFlag& flag) { return flag.value; }
    static void ReadJson(const Json& json, Zentavo::Common::BoolFlag& flag, ReadContext& context) {
        if (!json.is_boolean()) {
            context.Error("expected a boolean, found " + DescribeJsonKind(json));
            return;
        }
        flag.value = json.get<bool>();
    }
};

namespace Zentavo::Common {

// The range a stat spans over the upgrade steps.
struct CarStatRange {
    float minValue = 0.0f;
    float maxValue = 0.0f;

    bool operator==(const CarStatRange&) const = default;

    static void Describe(engine::reflect::Describer<CarStatRange>& d) {
        d.Field("minValue", "", &CarStatRange::minValue);
        d.Field("maxValue", "", &CarStatRange::maxValue);
    }
};

// A stat's values over all classes, for the garage's stat sliders.
struct CarStatDefaultValues {
    float worstClassFirstValue = 0.0f;
    float worstClassBestValue = 0.0f;
    float bestClassBestValue = 0.0f;
    std::vector<float> worstValues;
    std::vector<float> bestValues;

    static void Describe(engine::reflect::Describer<CarStatDefaultValues>& d) {
        d.Field("worstClassFirstValue", "", &CarStatDefaultValues::worstClassFirstValue);
        d.Field("worstClassBestValue", "", &CarStatDefaultValues::worstClassBestValue);
        d.Field("bestClassBestValue", "", &CarStatDefaultValues::bestClassBestValue);
        d.Field("worstValues", "", &CarStatDefaultValues::worstValues);
        d.Field("bestValues", "", &CarStatDefaultValues::bestValues);
    }
};

// The vehicle points of a class: a start value and a value per upgrade.
struct CarVehiclePointLookUp {
    float initialValue = 0.0f;
    float eachUpgradeValue = 0.0f;

    static void Describe(engine::reflect::Describer<CarVehiclePointLookUp>& d) {
        d.Field("initialValue", "", &CarVehiclePointLookUp::initialValue);
        d.Field("eachUpgradeValue", "", &CarVehiclePointLookUp::eachUpgradeValue);
    }
};

// When one performance-part slot opens: at an upgrade stage, or at a number of earned stars.
struct PerformancePartUnlockData {
    bool UseStarEarned = false;
    int UnlockAtStage = 0;
    int UnlockAtStarEarned = 0;

    static void Describe(engine::reflect::Describer<PerformancePartUnlockData>& d) {
        d.Field("UseStarEarned", "", &PerformancePartUnlockData::UseStarEarned);
        d.Field("UnlockAtStage", "", &PerformancePartUnlockData::UnlockAtStage);
        d.Field("UnlockAtStarEarned", "", &PerformancePartUnlockData::UnlockAtStarEarned);
    }
};

// The tuning tables of the car model: how upgrades turn into stats, the stat ranges per race type
// and class, upgrade waiting times, stars, vehicle points and performance-part slots. Designer data,
// never saved; the tables are checked for their sizes when the asset loads.
class CarConstantsHolder_SO final : public engine::DataAsset {
public:
    // Entries of the class axis of the stat ranges: the five classes, then below the lowest and
    // above the highest.
    static constexpr std::size_t ClassEntryCount = 7;
    static constexpr std::size_t BelowLowestClassEntry = 5;
    static constexpr std::size_t AboveHighestClassEntry = 6;

    const std::vector<BoolFlag>& IsMoreDetailedUpgradeValuesEachClass() const {
        return isMoreDetailedUpgradeValuesEachClass;
    }
    int SameUpgradeValuesEachClassCount() const { return sameUpgradeValuesEachClassCount; }
    const std::vector<std::vector<float>>& UpgradeWaitingTimes() const { return upgradeWaitingTimes; }
    int ExtraStarCount() const { return extraStarCount; }
    int FirstStarUpgradeCount() const { return firstStarUpgradeCount; }
    int UpgradeRangeDivision() const { return upgradeRangeDivision; }
    const std::vector<PerformancePartUnlockData>& PerformancePartUnlockDatas() const {
        return performancePartUnlockData;
    }
    const std::vector<std::vector<float>>& CarUpgradeAndStatWeights() const {
        return carUpgradeAndStatWeights;
    }
    const std::vector<std::vector<CarStatDefaultValues>>& CarStatDefaultValuesTable() const {
        return carStatDefaultValues;
    }
    const std::vector<CarVehiclePointLookUp>& CarVehiclePointLookUps() const { return carVehiclePointLookUp; }
    const std::vector<std::vector<std::vector<CarStatRange>>>& CarStatValuesLookUp() const {
        return carStatValuesLookUp;
    }
    const std::vector<float>& CarStatVisualMultipliers() const { return carStatVisualMultipliers; }
    int CarUpgradeTypeCount() const { return carUpgradeTypeCount; }
    int CarStatTypeCount() const { return carStatTypeCount; }
    int TotalUserUpgradeCount() const { return extraStarCount + firstStarUpgradeCount; }

    // The range of a stat for a car whose place in its class the ratio gives: 0 its own class, toward
    // the class below for negative ratios and the class above for positive ones, the magnitude the
    // share of the way (at most 1). Throws std::out_of_range for an index the tables lack.
    CarStatRange GetCarStatRange(RaceType raceType, CarStatType carStatType, CarClass carClass,
                                 float ratio) const;
    // min + (max - min) * upgrade / D, unclamped. Throws std::logic_error when D is not positive.
    float GetStatValue(float upgrade, RaceType raceType, CarStatType carStatType, CarClass carClass,
                       float ratio) const;
    // (minimum, maximum) of a stat over all classes.
    std::pair<float, float> GetMinMaxRangeForStat(RaceType raceType, CarStatType carStatType) const;

    void OnEnable() override;

    static void Describe(engine::reflect::Describer<CarConstantsHolder_SO>& d);

private:
    bool IsDetailed(CarStatType carStatType) const;

    std::vector<BoolFlag> isMoreDetailedUpgradeValuesEachClass;
    int sameUpgradeValuesEachClassCount = 0;
    std::vector<std::vector<float>> upgradeWaitingTimes;
    int extraStarCount = 0;
    int firstStarUpgradeCount = 0;
    int upgradeRangeDivision = 0;
    std::vector<PerformancePartUnlockData> performancePartUnlockData;
    std::vector<std::vector<float>> carUpgradeAndStatWeights;
    std::vector<std::vector<CarStatDefaultValues>> carStatDefaultValues;
    std::vector<CarVehiclePointLookUp> carVehiclePointLookUp;
    std::vector<std::vector<std::vector<CarStatRange>>> carStatValuesLookUp;
    std::vector<float> carStatVisualMultipliers;
    int carUpgradeTypeCount = 0;
    int carStatTypeCount = 0;
};

} // namespace Zentavo::Common
