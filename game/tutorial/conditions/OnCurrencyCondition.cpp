/*
 * Tests a currency balance at entry and after each change of that currency, and latches the
 * result.
 */
#include "game/tutorial/conditions/OnCurrencyCondition.h"

#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::Tutorial {

void OnCurrencyCondition::OnEnableInit(TutorialStepGraph&) {
    isMet = false;
    Check();
    using Handler = decltype(Common::EventManager::OnCurrencyChange)::Handler;
    subscription = Common::EventManager::OnCurrencyChange.SubscribeScoped(
        Handler::Keyed(this, [this](Common::LocalCurrencyType type, double) {
            if (type == localCurrencyType) {
                Check();
            }
        }));
}

void OnCurrencyCondition::Check() {
    const double balance = Common::Currency::LocalCurrencyManager_SO::Instance().Balance(localCurrencyType);
    // Both bounds are inclusive, and nothing here sets isMet back to false: with isGreater and a
    // reference of 500, a balance of exactly 500 meets it, and a later drop to 300 leaves it met.
    if (isGreater ? balance >= referenceValue : balance <= referenceValue) {
        isMet = true;
    }
}

} // namespace Zentavo::Tutorial
