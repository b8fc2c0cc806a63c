/*
 * Changes the player's balances and tells the rest of the game about it. Each currency's amount
 * lives in a DoubleVariable that the dictionary points to, and GetCurrencyVariable is the checked
 * way to reach it. Add and Spend follow one path: change the balance, raise the currency event,
 * play the sound, update the running totals and ask for a save. Set skips the sound and the
 * totals. Saving goes through the global variables, not through the wallet itself.
 */
#include "game/economy/LocalCurrencyManager_SO.h"

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/economy/EconomyContentCheck.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/save/SaveRange.h"
#include "game/foundation/save/SaveTypeTraits.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Zentavo::Common::Currency {

LocalCurrencyManager_SO& LocalCurrencyManager_SO::Instance() {
    auto* wallet = engine::Resources::Load<LocalCurrencyManager_SO>(ResourceName);
    if (wallet == nullptr) {
        throw std::runtime_error("the content has no wallet \"" + std::string(ResourceName) + "\"");
    }
    // Fills the link only when it is empty, so a save manager set earlier stays in use.
    if (wallet->saveManager == nullptr) {
        wallet->saveManager = &SaveSystem::SaveManager::Instance();
    }
    return *wallet;
}

// Never returns null: a missing entry and an entry without a variable both throw, which lets
// callers dereference the result at once.
DoubleVariable* LocalCurrencyManager_SO::GetCurrencyVariable(LocalCurrencyType type) const {
    const auto found = currencyDictionary.find(type);
    if (found == currencyDictionary.end() || found->second == nullptr) {
        throw std::out_of_range("the wallet has no balance variable for " + EnumToString(type));
    }
    return found->second;
}

void LocalCurrencyManager_SO::Add(LocalCurrencyType type, double amount) {
    DoubleVariable& balance = *GetCurrencyVariable(type);
    // Read before the change, because the clamp at zero below needs the old balance to work out
    // what was really taken.
    const double before = balance.Value;
    balance.ApplyChange(amount);
    // Fuel is kept whole and capped: a balance of 4 plus 0.7 is cut back to 4, and a result above
    // MaxFuelAmount becomes MaxFuelAmount.
    if (type == LocalCurrencyType::FUEL) {
        balance.Value = std::min(std::trunc(balance.Value), static_cast<double>(MaxFuelAmount));
    }
    double difference = amount;
    if (balance.Value < 0.0) {
        // A negative grant must not leave a debt behind.
        balance.Value = 0.0;
        // With a balance of 30 and a grant of -50 the balance ends at 0, and listeners are told
        // -30 instead of -50.
        difference = -before;
    }
    EventManager::CurrencyChange(type, difference);
    PlayCashSound(type, false);
    CountEarning(type, amount);
    SaveAtEndOfTheFrame();
}

bool LocalCurrencyManager_SO::Spend(LocalCurrencyType type, double amount) {
    DoubleVariable& balance = *GetCurrencyVariable(type);
    // Spending the exact balance is allowed and leaves 0. A refusal returns before the balance,
    // event, totals or save are touched.
    if (amount > balance.Value) {
        engine::Debug::LogError("the wallet refused to spend " + std::to_string(amount) + " " +
                                EnumToString(type) + " from a balance of " + std::to_string(balance.Value));
        return false;
    }
    balance.ApplyChange(-amount);
    EventManager::CurrencyChange(type, -amount);
    PlayCashSound(type, true);
    CountSpending(type, amount);
    SaveAtEndOfTheFrame();
    return true;
}

void LocalCurrencyManager_SO::Set(LocalCurrencyType type, double value) {
    DoubleVariable& balance = *GetCurrencyVariable(type);
    const double before = balance.Value;
    // Negative values become 0, and the event then carries the change that was really made:
    // setting -5 on a balance of 20 reports -20.
    balance.Value = std::max(value, 0.0);
    EventManager::CurrencyChange(type, balance.Value - before);
    SaveAtEndOfTheFrame();
}

bool LocalCurrencyManager_SO::IsCurrencyEnoughToSpend(LocalCurrencyType type, double amount,
                                                      bool spendIfEnough) {
    // Written as a negation so that a NaN amount counts as not affordable. With spendIfEnough
    // false the call only asks and leaves the balance alone.
    if (!(Balance(type) >= amount)) {
        return false;
    }
    return !spendIfEnough || Spend(type, amount);
}

// Writes the balances directly, with no event, sound or save request, so a caller that needs those
// must trigger them. All four variables must exist, or the lookup throws partway through.
void LocalCurrencyManager_SO::SetToDefaultValues() {
    FuelUnbiasedTimerObject.reset();
    GetCurrencyVariable(LocalCurrencyType::FUEL)->Value = MaxFuelAmount;
    GetCurrencyVariable(LocalCurrencyType::CASH)->Value = 0.0;
    GetCurrencyVariable(LocalCurrencyType::GOLD)->Value = 0.0;
    GetCurrencyVariable(LocalCurrencyType::TICKET)->Value = 10.0;
}

void LocalCurrencyManager_SO::PlayCashSound(LocalCurrencyType type, bool isSpend) const {
    switch (type) {
    case LocalCurrencyType::TICKET:
    case LocalCurrencyType::FUEL:
        return;
    case LocalCurrencyType::CASH:
    case LocalCurrencyType::GOLD:
        // Only spending cash or gold makes a sound; gains are silent, and so is a game without the
        // sound asset.
        if (isSpend) {
            if (AudioPlayerUI_SO* sounds = AudioPlayerUI_SO::Instance()) {
                sounds->PlaySound(sounds->cashOut, sounds->UIMixerGroup());
            }
        }
        return;
    }
    // The switch has no default and returns for each listed currency, so this is reached only by a
    // value outside those cases. A new currency needs its own case, or Add and Spend throw here
    // after the balance has changed.
    throw std::out_of_range("currencyType");
}

// Tickets and fuel have no running totals and fall through without effect; CountSpending does the
// same.
void LocalCurrencyManager_SO::CountEarning(LocalCurrencyType type, double amount) {
    if (type == LocalCurrencyType::CASH) {
        TotalEarningCash += amount;
    } else if (type == LocalCurrencyType::GOLD) {
        TotalEarningGold += amount;
    }
}

void LocalCurrencyManager_SO::CountSpending(LocalCurrencyType type, double amount) {
    if (type == LocalCurrencyType::CASH) {
        TotalSpendingCash += amount;
    } else if (type == LocalCurrencyType::GOLD) {
        TotalSpendingGold += amount;
    }
}

void LocalCurrencyManager_SO::SaveAtEndOfTheFrame() {
    SaveSystem::SaveManager* manager =
        saveManager != nullptr ? saveManager : &SaveSystem::SaveManager::Instance();
    if (auto* globals = manager->GlobalVariables()) {
        globals->SaveAtEndOfTheFrame();
    }
}

// Problems are only logged, so a wallet with gaps still loads and fails later, when the missing
// currency is used.
void LocalCurrencyManager_SO::OnEnable() {
    StoreSystem::EconomyContentCheck::Report(StoreSystem::EconomyContentCheck::Check(*this));
}

void LocalCurrencyManager_SO::Describe(engine::reflect::Describer<LocalCurrencyManager_SO>& d) {
    // Balances and totals are never negative, and fuel comes in whole units.
    SaveSystem::SaveTypeTraits::RegisterRangeCheck<LocalCurrencyManager_SO>(
        [](LocalCurrencyManager_SO& read, engine::reflect::ReadContext& context) {
            for (auto& [type, balance] : read.currencyDictionary) {
                // There is no value to check without a variable; the content check reports the gap
                // itself.
                if (balance == nullptr) {
                    continue;
                }
                const std::string member = "the balance of " + balance->name;
                if (type == LocalCurrencyType::FUEL) {
                    SaveSystem::SaveRange::WholeNotBelowZero(balance->Value, member, context);
                } else {
                    SaveSystem::SaveRange::NotBelowZero(balance->Value, member, context);
                }
            }
            SaveSystem::SaveRange::NotBelowZero(read.TotalEarningCash, "TotalEarningCash", context);
            SaveSystem::SaveRange::NotBelowZero(read.TotalSpendingCash, "TotalSpendingCash", context);
            SaveSystem::SaveRange::NotBelowZero(read.TotalEarningGold, "TotalEarningGold", context);
            SaveSystem::SaveRange::NotBelowZero(read.TotalSpendingGold, "TotalSpendingGold", context);
        });
    d.Field("currencyDictionary", "dct", &LocalCurrencyManager_SO::currencyDictionary).Always();
    d.Field("FuelUnbiasedTimerObject", "fuelt", &LocalCurrencyManager_SO::FuelUnbiasedTimerObject);
    d.Field("TotalEarningCash", "tec", &LocalCurrencyManager_SO::TotalEarningCash);
    d.Field("TotalSpendingCash", "tsc", &LocalCurrencyManager_SO::TotalSpendingCash);
    d.Field("TotalEarningGold", "teg", &LocalCurrencyManager_SO::TotalEarningGold);
    d.Field("TotalSpendingGold", "tsg", &LocalCurrencyManager_SO::TotalSpendingGold);
}

} // namespace Zentavo::Common::Currency
