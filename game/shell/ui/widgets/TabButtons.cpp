/*
 * Keeps each tab button's interactable state opposite to the visibility of its view. On enable the
 * state is read from the views themselves; after that, show and hide messages keep it up to date
 * until disable.
 */
#include "game/shell/ui/widgets/TabButtons.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/NamedButton.h"
#include "engine/ui/UIMessages.h"
#include "engine/ui/UIView.h"

namespace Zentavo::UI {

void TabButtons::FirstInit() {
    ElementBase::FirstInit();
    for (const auto& [view, button] : viewAndButtonDict) {
        if (engine::NamedButton* tab = button.get()) {
            tab->allowMultipleClicks = true;
        }
    }
}

void TabButtons::OnEnableInit() {
    ElementBase::OnEnableInit();
    engine::UIMessages::onViewMessage.Subscribe(this, &TabButtons::OnViewMessage);
    for (const auto& [view, button] : viewAndButtonDict) {
        if (engine::NamedButton* tab = button.get()) {
            // View messages are not received while this element is disabled, so the state is taken
            // afresh here. A tab whose view is missing stays pressable.
            const engine::UIView* shown = view.get();
            SetInteractable(*tab, shown == nullptr || !shown->IsVisible());
        }
    }
}

void TabButtons::OnDisableInit() {
    ElementBase::OnDisableInit();
    engine::UIMessages::onViewMessage.Unsubscribe(this, &TabButtons::OnViewMessage);
}

engine::NamedButton* TabButtons::GetButtonFromView(const engine::UIView* view) const {
    for (const auto& [tabView, button] : viewAndButtonDict) {
        // The null check matters because a reference to a destroyed view also yields null and
        // would otherwise match a null argument. If a view is listed twice, the first entry wins.
        if (view != nullptr && tabView.get() == view) {
            return button.get();
        }
    }
    return nullptr;
}

void TabButtons::OnViewMessage(const engine::UIViewMessage& message) {
    engine::NamedButton* tab = GetButtonFromView(message.view);
    // Messages about views outside the map, or whose button is gone, are ignored.
    if (tab == nullptr) {
        return;
    }
    // Going from view A to view B, the hide of A frees its tab and the show of B locks B's; the
    // order of the two messages does not matter. Other kinds leave the tab alone.
    if (message.kind == engine::UIViewMessage::Kind::Hide) {
        SetInteractable(*tab, true);
    } else if (message.kind == engine::UIViewMessage::Kind::Show) {
        SetInteractable(*tab, false);
    }
}

void TabButtons::SetInteractable(engine::NamedButton& button, bool value) {
    if (engine::Button* pressed = button.button()) {
        pressed->SetInteractable(value);
    }
}

void TabButtons::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    for (auto& [view, button] : viewAndButtonDict) {
        map.Remap(view);
        map.Remap(button);
    }
}

} // namespace Zentavo::UI
