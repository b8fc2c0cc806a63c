#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/foundation/common/SharedConstants.h"
#include "game/foundation/save/ISetToDefaultValues.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/variables/DoubleVariable.h"

#include <map>
#include <memory>
#include <string_view>

// The wallet: the one place where the player's cash, gold, tickets and fuel live.
//
// Rules of use:
//   - every earning and payment ends in Add, Spend or Set; each tells the game through the common
//     hub's CurrencyChange and asks for the global variables to be saved at the end of the frame;
//   - a balance never goes below zero: Spend refuses an amount larger than the balance (callers test
//     first, through the transaction manager or IsCurrencyEnoughToSpend), and Add and Set stop a
//     negative result at zero;
//   - fuel is whole units with a ceiling of MaxFuelAmount, applied on every Add; the fuel refill
//     (FuelCurrencyController) keeps its countdown here, in FuelUnbiasedTimerObject;
//   - the asset lists one balance variable per currency; a missing one is a content error.
// It is saved as part of the global variables, under "cm":
// {"dct":{"0":{"v":cash},"1":{"v":gold},"2":{"v":tickets},"3":{"v":fuel}},"fuelt":timer,"tec":..,"tsc":..,"teg":..,"tsg":..}.
// Main thread only.

namespace Zentavo::SaveSystem {
class SaveManager;
}

namespace Zentavo::Common::Currency {

// The wallet asset; see the banner above.
class LocalCurrencyManager_SO final : public engine::DataAsset, public SaveSystem::ISetToDefaultValues {
public:
    static constexpr std::string_view ResourceName = "Local Currency Manager SO";
    static constexpr int MaxFuelAmount = Zentavo::Common::MaxFuelAmount;

    // The wallet of the content, loaded on first use; throws std::runtime_error when there is none.
    static LocalCurrencyManager_SO& Instance();

    // The balance variable of that currency; throws std::out_of_range when the wallet has none.
    DoubleVariable* GetCurrencyVariable(LocalCurrencyType type) const;
    const std::map<LocalCurrencyType, DoubleVariable*>& CurrencyDictionary() const {
        return currencyDictionary;
    }
    std::map<LocalCurrencyType, DoubleVariable*>& CurrencyDictionary() { return currencyDictionary; }
    // The balance of that currency.
    double Balance(LocalCurrencyType type) const { return GetCurrencyVariable(type)->Value; }

    void Add(LocalCurrencyType type, double amount);
    // Takes the amount; false, changing nothing, when the balance is smaller than the amount.
    bool Spend(LocalCurrencyType type, double amount);
    // Replaces a balance (the debug menu's tool): no sound, no totals, no fuel ceiling.
    void Set(LocalCurrencyType type, double value);
    // Balance >= amount; when that holds and spendIfEnough is set, the amount is spent first.
    bool IsCurrencyEnoughToSpend(LocalCurrencyType type, double amount, bool spendIfEnough);

    // A new game's wallet: no fuel countdown, fuel 10, cash 0, gold 0, tickets 10. No event, no save;
    // the totals stay.
    void SetToDefaultValues() override;

    // The cash-out sound when cash or gold is spent; silent otherwise. std::out_of_range ("currencyType")
    // for a value that is no currency.
    void PlayCashSound(LocalCurrencyType type, bool isSpend) const;
    // Adds to the earning (spending) total of cash or gold; nothing for tickets and fuel.
    void CountEarning(LocalCurrencyType type, double amount);
    void CountSpending(LocalCurrencyType type, double amount);

    std::shared_ptr<UnbiasedTimerObject> FuelUnbiasedTimerObject;
    double TotalEarningCash = 0.0;
    double TotalSpendingCash = 0.0;
    double TotalEarningGold = 0.0;
    double TotalSpendingGold = 0.0;

    // Set when the wallet is first taken through Instance.
    SaveSystem::SaveManager* saveManager = nullptr;

    // Checks that the content gives every currency its balance variable.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<LocalCurrencyManager_SO>& d);

private:
    // The global variables hold the wallet: they are what is saved.
    void SaveAtEndOfTheFrame();

    std::map<LocalCurrencyType, DoubleVariable*> currencyDictionary;
};

} // namespace Zentavo::Common::Currency

// Defined with the economy's asset types; declared here so no member table makes its own.
template <>
const engine::reflect::TypeInfo&
engine::reflect::TypeOf<Zentavo::Common::Currency::LocalCurrencyManager_SO*>();
