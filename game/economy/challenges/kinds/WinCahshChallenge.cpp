/*
 * Offers a challenge to earn an amount of cash, and builds its progress from currency change
 * events received while the controller is enabled. The event carries the change and not the new
 * balance, so the amounts can be added as they come.
 */
#include "game/economy/challenges/kinds/WinCahshChallenge.h"

#include "engine/random/Random.h"
#include "game/economy/challenges/ChallengeTexts.h"
#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::Managers {

std::string WinCahshChallenge::GetLocalizedDescription() const {
    return ChallengeTexts::Translate("CHALLENGES/WIN_CASH",
                                     {{"Number", ChallengeTexts::Number(TargetValue)}});
}

void WinCahshChallenge::Describe(engine::reflect::Describer<WinCahshChallenge>& d) {
    d.Base<Common::ChallengeMetaData>();
}

std::unique_ptr<WinCahshChallenge> WinCashChallengeGenerator::GetRandomChallengeTyped() {
    auto challenge = std::make_unique<WinCahshChallenge>();
    challenge->TargetValue = static_cast<float>(engine::Random::Range(1000, 50000));
    return challenge;
}

void WinCashChallengeController::OnEnableInit() {
    ChallengeControllerOf::OnEnableInit();
    Common::EventManager::OnCurrencyChange.Subscribe(this, &WinCashChallengeController::OnCurrencyChange);
}

void WinCashChallengeController::OnDisableInit() {
    ChallengeControllerOf::OnDisableInit();
    Common::EventManager::OnCurrencyChange.Unsubscribe(this, &WinCashChallengeController::OnCurrencyChange);
}

void WinCashChallengeController::OnCurrencyChange(Common::LocalCurrencyType currency, double difference) {
    // Other currencies and falls in cash are ignored. Changes of +500, -200 and +300 give a
    // progress of 800, although the balance rose by only 600.
    if (currency == Common::LocalCurrencyType::CASH && difference > 0.0) {
        AddValue(static_cast<float>(difference),
                 [](const Common::Challenge&, const WinCahshChallenge&) { return true; });
    }
}

} // namespace Zentavo::Managers
