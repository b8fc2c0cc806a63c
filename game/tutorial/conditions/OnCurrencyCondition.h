#pragma once

#include "engine/events/ScopedSubscription.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/tutorial/TutorialStepCondition.h"

namespace Zentavo::Tutorial {

// Met once the balance of a currency reached referenceValue (at least it with isGreater, at most it
// otherwise): tested at entry and on every change of that currency.
class OnCurrencyCondition final : public TutorialStepCondition {
public:
    bool isGreater = true;
    Common::LocalCurrencyType localCurrencyType = Common::LocalCurrencyType::CASH;
    double referenceValue = 0.0;

    void OnEnableInit(TutorialStepGraph& graph) override;
    void OnDisableInit() override { subscription.Reset(); }
    bool IsConditionMet() override { return isMet; }

private:
    void Check();

    engine::ScopedSubscription subscription;
    bool isMet = false;
};

} // namespace Zentavo::Tutorial
