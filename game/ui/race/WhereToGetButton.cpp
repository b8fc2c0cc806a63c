/*
 * Gives the entries of a popup a common press sequence: Clicked runs the overridable OnClick, then
 * hides the popup. Enabling and disabling must stay paired, as they add and remove the click
 * subscription.
 */
#include "game/ui/race/WhereToGetButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIPopup.h"
#include "game/economy/store/ICardResource.h"

namespace Zentavo::UI {

void WhereToGetButton::Init(Common::ICardResource* source) {
    // Stored even when null, in which case the label keeps its previous text.
    _cardResource = source;
    if (engine::Text* label = text.get(); label != nullptr && source != nullptr) {
        label->SetText(source->GetResourceName());
    }
}

void WhereToGetButton::OnEnableInit() {
    ElementBase::OnEnableInit();
    if (engine::Button* press = button.get()) {
        press->onClick.Subscribe(this, &WhereToGetButton::Clicked);
    }
}

void WhereToGetButton::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Button* press = button.get()) {
        press->onClick.Unsubscribe(this, &WhereToGetButton::Clicked);
    }
}

void WhereToGetButton::Clicked() {
    OnClick();
    OnClickForBack();
}

void WhereToGetButton::OnClickForBack() {
    // The search goes up from this button's object; outside a popup nothing is hidden.
    if (auto* popup = gameObject()->GetComponentInParent<engine::UIPopup>()) {
        popup->Hide(false);
    }
}

void WhereToGetButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(text);
    map.Remap(button);
}

} // namespace Zentavo::UI
