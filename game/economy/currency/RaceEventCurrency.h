#pragma once

#include "game/economy/currency/SelfControlledCurrency.h"
#include "game/foundation/variables/BoolVariable.h"

namespace Zentavo::StoreSystem {

// The entry of a race event: free, but only while the event's switch is on.
class RaceEventCurrency final : public SelfControlledCurrency {
public:
    RaceEventCurrency() = default;
    explicit RaceEventCurrency(Common::BoolVariable* isRaceEventUnlocked)
        : isRaceEventUnlockedVariable(isRaceEventUnlocked) {}

    double Price() const override { return 0.0; }
    std::string CurrencyCode() const override { return "Event"; }
    std::string PriceWithCurrencyCode() const override { return "Event"; }
    // The switch's value; false (with an error in the log) when the content sets no switch.
    bool IsCurrencyAvailable() const override {
        return Common::BoolVariable::ValueOf(isRaceEventUnlockedVariable);
    }
    bool CanProcessInstant() const override { return true; }
    void OnBuyAction() override {}
    PriceKind Kind() const override { return PriceKind::RaceEvent; }

    static void Describe(engine::reflect::Describer<RaceEventCurrency>& d) {
        d.Base<Currency>();
        d.Field("isRaceEventUnlockedVariable", "", &RaceEventCurrency::isRaceEventUnlockedVariable);
    }

private:
    Common::BoolVariable* isRaceEventUnlockedVariable = nullptr;
};

} // namespace Zentavo::StoreSystem
