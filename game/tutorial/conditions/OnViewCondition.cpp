/*
 * Three conditions on what the UI shows. The view and popup ones subscribe to the UI message
 * events on entry and keep a flag that IsConditionMet returns; the currency one listens to nothing
 * and scans the visible popups once, on entry.
 */
#include "game/tutorial/conditions/OnViewCondition.h"

#include "engine/ui/UIPopup.h"
#include "engine/ui/UIView.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/shell/ui/LocalCurrencyNotAvailablePopupData.h"
#include "game/shell/ui/PopUpBase.h"

namespace Zentavo::Tutorial {

void OnViewCondition::OnEnableInit(TutorialStepGraph&) {
    isMet = false;
    using Handler = decltype(engine::UIMessages::onViewMessage)::Handler;
    subscription = engine::UIMessages::onViewMessage.SubscribeScoped(
        Handler::Keyed(this, [this](const engine::UIViewMessage& message) {
            if (message.view != nullptr && message.view->viewName == viewName &&
                message.view->viewCategory == categoryName) {
                isMet = message.kind == behaviorType;
            }
        }));
    // Without this option a view already on screen at entry does not count until its next message
    // arrives.
    if (ifConditionMetAtStartSkip) {
        const bool visible = engine::UIView::FindVisible(viewName, categoryName) != nullptr;
        isMet = behaviorType == engine::UIViewMessage::Kind::Show ? visible : !visible;
    }
}

void OnPopupCondition::OnEnableInit(TutorialStepGraph&) {
    isMet = false;
    using Handler = decltype(engine::UIMessages::onPopupMessage)::Handler;
    subscription = engine::UIMessages::onPopupMessage.SubscribeScoped(
        Handler::Keyed(this, [this](const engine::UIPopupMessage& message) {
            // The flag is only ever raised here: with Show, a later hide of the same popup leaves
            // the condition met.
            if (message.popupName == popUpName && message.kind == animationType) {
                isMet = true;
            }
        }));
}

void IsLocalCurrencyPopupCondition::TestAtEntry() {
    for (engine::UIPopup* popup : engine::UIPopup::Visible()) {
        if (popup->popupName != Helper::PopUpNameStrings::LocalCurrencyNotAvailable) {
            continue;
        }
        const auto* base = popup->GetComponent<UI::PopUpBase>();
        // The pointer form of any_cast gives null for another type instead of throwing, so a popup
        // of the right name with other data is passed over.
        const auto* data =
            base != nullptr ? std::any_cast<UI::LocalCurrencyNotAvailablePopupData>(&base->data) : nullptr;
        if (data != nullptr && data->currencyType == _localCurrencyType) {
            OnEvent();
        }
    }
}

} // namespace Zentavo::Tutorial
