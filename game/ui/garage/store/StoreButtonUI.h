/*
 * Declares a header element that holds two texts set from outside and two animators it finds for
 * itself. The texts have to be set before FirstInit, which derives the animators from them.
 */
#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/EconomyEnums.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Text;
}

namespace Zentavo::UI {

class TextAnimator;

// The cash and gold balances of the store's header, counting to each new balance.
class StoreButtonUI final : public ElementBase {
public:
    engine::WeakRef<engine::Text> cashText;
    engine::WeakRef<engine::Text> goldText;

    StoreButtonUI() = default;
    // The animators are left out on purpose: a copy starts with empty ones and gets its own in
    // FirstInit.
    StoreButtonUI(const StoreButtonUI& other)
        : ElementBase(other), cashText(other.cashText), goldText(other.goldText) {}

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Show(Common::LocalCurrencyType type);
    void OnCurrencyChange(Common::LocalCurrencyType type, double difference);

    // Empty until FirstInit, and afterwards too if the matching text was not there.
    engine::WeakRef<TextAnimator> _cashTextAnimator;
    engine::WeakRef<TextAnimator> _goldTextAnimator;
};

} // namespace Zentavo::UI
