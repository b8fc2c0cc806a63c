#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/math/AnimationCurve.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/prices/ClassItemPriceData.h"
#include "game/catalogue/prices/RaceCategoryCashMultiplierData.h"
#include "game/foundation/common/CarEnums.h"

#include <map>
#include <vector>

// The money side of the catalogue: stage prices of upgrades, price tables of cars and customization
// items, and the cash rewards of races. Every amount is computed on demand from these tables and never
// saved. Prices and rewards are whole multiples of 50, rounded half to even; an index outside a table
// or a category without an entry is a data error (std::out_of_range), which content checks catch first.

namespace Zentavo::CarSystem {

// The cash constants of the car system (editor data).
class CashConstants_SO : public engine::DataAsset {
public:
    // The price of stage 1 of each upgrade type, indexed by CarUpgradeType.
    std::vector<float> baseUpgradePrices = std::vector<float>(6, 0.0f);
    float tierPriceMultiplier = 1.0f;
    float stageOddPriceMultiplier = 1.0f;
    float stageEvenPriceMultiplier = 1.0f;
    ClassItemPriceData carDatabaseCashPrices;
    ClassItemPriceData carDatabaseGoldPrices;
    ClassItemPriceData customizationItemCashPrices;
    ClassItemPriceData customizationItemGoldPrices;
    float baseRaceCashReward = 0.0f;
    // The share of a race's reward paid for a loss.
    float loseCashRatio = 0.0f;
    // x: how far the player is in the series of the same class and race type (0 to 1).
    engine::AnimationCurve moneyGrinderCashMultiplierBySeries;
    // Indexed by CarClass.
    std::vector<float> classCashMultiplier;
    std::map<RaceCategory, RaceCategoryCashMultiplierData> raceCategoryCashMultipliers;

    const std::vector<float>& BaseUpgradePrices() const { return baseUpgradePrices; }
    float TierPriceMultiplier() const { return tierPriceMultiplier; }
    float StageOddPriceMultiplier() const { return stageOddPriceMultiplier; }
    float StageEvenPriceMultiplier() const { return stageEvenPriceMultiplier; }
    float BaseRaceCashReward() const { return baseRaceCashReward; }
    float LoseCashRatio() const { return loseCashRatio; }
    const engine::AnimationCurve& MoneyGrinderCashMultiplierBySeries() const {
        return moneyGrinderCashMultiplierBySeries;
    }
    const std::map<RaceCategory, RaceCategoryCashMultiplierData>& RaceCategoryCashMultipliers() const {
        return raceCategoryCashMultipliers;
    }

    float GetCarClassCashMultiplier(Common::CarClass carClass) const;
    float GetItemPrice(const ClassItemPriceData& data, Common::CarClass carClass,
                       Common::PriceRatio ratio) const;
    float GetCarPrice(Common::CarClass carClass, Common::PriceRatio ratio, bool isCash) const;
    float GetCustomizationItemPrice(Common::CarClass carClass, Common::PriceRatio ratio, bool isCash) const;
    // The cash of a race of a category at a stage (1 for a list's first race), for a win or a loss.
    float GetRaceCategoryReward(Common::CarClass carClass, RaceCategory category, int stage,
                                bool isWin) const;
    // The win reward of the first race of the race type in the class's money-grinder list; 0, with an
    // error logged, when the class has no such list or the list no race of that type.
    float GetRewardedPrice(Common::CarClass carClass, Common::RaceType raceType) const;

    static void Describe(engine::reflect::Describer<CashConstants_SO>& d);
};

// Rounds half to even, as every price of the game does.
float RoundHalfToEven(float value);

} // namespace Zentavo::CarSystem
