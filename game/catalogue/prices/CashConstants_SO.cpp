/*
 * Turns the designers' tables into prices and race rewards: the base race reward times a class
 * multiplier and a table ratio or stage multiplier, brought to a multiple of 50. Car and
 * customization prices share one formula and differ only in the table they pass to it. The
 * money-grinder lookup does no arithmetic of its own; it finds a race's position and asks the race
 * list for the reward.
 */
#include "game/catalogue/prices/CashConstants_SO.h"

#include "engine/log/Debug.h"
#include "engine/reflect/MathTypes.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"

#include <cmath>

namespace Zentavo::CarSystem {

// Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, so in steps of 50 an amount of
// 125 drops to 100 while 175 rises to 200.
float RoundHalfToEven(float value) {
    // nearbyint follows the rounding mode; the game never changes it from to-nearest-even.
    return std::nearbyint(value);
}

float CashConstants_SO::GetCarClassCashMultiplier(Common::CarClass carClass) const {
    return classCashMultiplier.at(static_cast<std::size_t>(carClass));
}

float CashConstants_SO::GetItemPrice(const ClassItemPriceData& data, Common::CarClass carClass,
                                     Common::PriceRatio ratio) const {
    // The class counts twice, once inside the ratio and once through the cash multiplier. A base
    // of 1000, a ratio of 1.5 and a multiplier of 1.25 give 1875, which is 37.5 steps, rounded to
    // 38 and so to 1900. Amounts of 25 or less become 0.
    const float x =
        baseRaceCashReward * data.GetRatio(carClass, ratio) * GetCarClassCashMultiplier(carClass) / 50.0f;
    return RoundHalfToEven(x) * 50.0f;
}

float CashConstants_SO::GetCarPrice(Common::CarClass carClass, Common::PriceRatio ratio, bool isCash) const {
    // Gold prices use the same formula, so they too scale with the base cash reward and move in
    // steps of 50.
    return GetItemPrice(isCash ? carDatabaseCashPrices : carDatabaseGoldPrices, carClass, ratio);
}

float CashConstants_SO::GetCustomizationItemPrice(Common::CarClass carClass, Common::PriceRatio ratio,
                                                  bool isCash) const {
    return GetItemPrice(isCash ? customizationItemCashPrices : customizationItemGoldPrices, carClass, ratio);
}

float CashConstants_SO::GetRaceCategoryReward(Common::CarClass carClass, RaceCategory category, int stage,
                                              bool isWin) const {
    float x = baseRaceCashReward * GetCarClassCashMultiplier(carClass) *
              raceCategoryCashMultipliers.at(category).GetMultiplierAtStage(stage);
    // Applied before rounding, so a loss also pays a multiple of 50: a win worth 1500 at a ratio
    // of 0.25 gives 375, which rounds to 400.
    if (!isWin) {
        x *= loseCashRatio;
    }
    return RoundHalfToEven(x / 50.0f) * 50.0f;
}

float CashConstants_SO::GetRewardedPrice(Common::CarClass carClass, Common::RaceType raceType) const {
    const RaceCategoryListHolder_SO* list =
        AllRaceListHolders_SO::Instance()->FindCategory(carClass, RaceCategory::Money_Grinder);
    if (list == nullptr) {
        engine::Debug::LogError("GetRewardedPrice: no money-grinder race list for class " +
                                Common::EnumToString(carClass));
        return 0.0f;
    }
    const auto& races = list->RaceSoList();
    for (std::size_t index = 0; index < races.size(); ++index) {
        // Null entries are skipped but still take up a position, so the index passed on is the
        // race's zero-based place in the full list.
        if (races[index] != nullptr && races[index]->RaceType() == raceType) {
            return list->GetCashRewardValue(static_cast<int>(index), true);
        }
    }
    engine::Debug::LogError("GetRewardedPrice: the money-grinder list \"" + list->name + "\" has no " +
                            Common::EnumToString(raceType) + " race");
    return 0.0f;
}

// Covers each data field of the class; a new one needs its own line here to be described.
void CashConstants_SO::Describe(engine::reflect::Describer<CashConstants_SO>& d) {
    d.Field("baseUpgradePrices", "", &CashConstants_SO::baseUpgradePrices);
    d.Field("tierPriceMultiplier", "", &CashConstants_SO::tierPriceMultiplier);
    d.Field("stageOddPriceMultiplier", "", &CashConstants_SO::stageOddPriceMultiplier);
    d.Field("stageEvenPriceMultiplier", "", &CashConstants_SO::stageEvenPriceMultiplier);
    d.Field("carDatabaseCashPrices", "", &CashConstants_SO::carDatabaseCashPrices);
    d.Field("carDatabaseGoldPrices", "", &CashConstants_SO::carDatabaseGoldPrices);
    d.Field("customizationItemCashPrices", "", &CashConstants_SO::customizationItemCashPrices);
    d.Field("customizationItemGoldPrices", "", &CashConstants_SO::customizationItemGoldPrices);
    d.Field("baseRaceCashReward", "", &CashConstants_SO::baseRaceCashReward);
    d.Field("loseCashRatio", "", &CashConstants_SO::loseCashRatio);
    d.Field("moneyGrinderCashMultiplierBySeries", "", &CashConstants_SO::moneyGrinderCashMultiplierBySeries);
    d.Field("classCashMultiplier", "", &CashConstants_SO::classCashMultiplier);
    d.Field("raceCategoryCashMultipliers", "", &CashConstants_SO::raceCategoryCashMultipliers);
}

} // namespace Zentavo::CarSystem
