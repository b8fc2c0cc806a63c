/*
 * Shows the cash and gold balances through one text animator each, found or added at first init.
 * Both the enable step and the currency event end in Show, which reads the current balance from
 * the currency manager and plays it on the matching animator.
 */
#include "game/ui/garage/store/StoreButtonUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/LocalCurrencyManager_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/ui/widgets/TextAnimator.h"

#include <cmath>

namespace Zentavo::UI {

namespace {

// Reuses an animator already on the text's object and adds one otherwise, so repeated calls do not
// stack components. No text gives an empty reference.
engine::WeakRef<TextAnimator> AnimatorOf(engine::Text* text) {
    if (text == nullptr) {
        return {};
    }
    auto* animator = text->GetComponent<TextAnimator>();
    if (animator == nullptr) {
        animator = text->gameObject()->AddComponent<TextAnimator>();
    }
    animator->SetText(text);
    return engine::WeakRef<TextAnimator>(animator);
}

} // namespace

void StoreButtonUI::FirstInit() {
    ElementBase::FirstInit();
    _cashTextAnimator = AnimatorOf(cashText.get());
    _goldTextAnimator = AnimatorOf(goldText.get());
}

void StoreButtonUI::OnEnableInit() {
    ElementBase::OnEnableInit();
    Common::EventManager::OnCurrencyChange.Subscribe(this, &StoreButtonUI::OnCurrencyChange);
    Show(Common::LocalCurrencyType::CASH);
    Show(Common::LocalCurrencyType::GOLD);
}

void StoreButtonUI::OnDisableInit() {
    ElementBase::OnDisableInit();
    Common::EventManager::OnCurrencyChange.Unsubscribe(this, &StoreButtonUI::OnCurrencyChange);
}

void StoreButtonUI::Show(Common::LocalCurrencyType type) {
    TextAnimator* animator =
        (type == Common::LocalCurrencyType::CASH ? _cashTextAnimator : _goldTextAnimator).get();
    // Empty when the balance had no text at first init; that balance is then skipped.
    if (animator == nullptr) {
        return;
    }
    const double balance = Common::Currency::LocalCurrencyManager_SO::Instance().Balance(type);
    // Fractions are cut, not rounded: a balance of 1999.9 plays as 1999.
    animator->Play(static_cast<int>(std::trunc(balance)));
}

// The difference is ignored because Show reads the whole balance. Other currencies have no text
// here, and Show would take them for gold.
void StoreButtonUI::OnCurrencyChange(Common::LocalCurrencyType type, double) {
    if (type == Common::LocalCurrencyType::CASH || type == Common::LocalCurrencyType::GOLD) {
        Show(type);
    }
}

void StoreButtonUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cashText);
    map.Remap(goldText);
    map.Remap(_cashTextAnimator);
    map.Remap(_goldTextAnimator);
}

} // namespace Zentavo::UI
