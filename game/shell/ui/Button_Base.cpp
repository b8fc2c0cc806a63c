/*
 * Connects an engine button's clicks to the virtual OnClick between enable and disable. The
 * subscription is made on the private Clicked, which forwards to OnClick, so subclasses change the
 * reaction without touching the subscription.
 */
#include "game/shell/ui/Button_Base.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"

namespace Zentavo::UI {

void Button_Base::FillButtonIfEmpty() {
    if (!button) {
        button = engine::WeakRef<engine::Button>(GetComponent<engine::Button>());
    }
}

void Button_Base::FirstInit() {
    ElementBase::FirstInit();
    FillButtonIfEmpty();
}

void Button_Base::OnEnableInit() {
    // The base call comes first because it runs FirstInit, which finds the button that is
    // subscribed to below.
    ElementBase::OnEnableInit();
    if (engine::Button* own = button.get()) {
        own->onClick.Subscribe(this, &Button_Base::Clicked);
    }
}

void Button_Base::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Button* own = button.get()) {
        own->onClick.Unsubscribe(this, &Button_Base::Clicked);
    }
}

void Button_Base::OnClick() {
    PlayDefaultClickSound();
}

void Button_Base::PlayDefaultClickSound() const {
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick01();
    }
}

void Button_Base::SetInteractable(bool value) {
    // This may be called before the first enable, for instance from set-up code, so the button is
    // looked up here too.
    FillButtonIfEmpty();
    if (engine::Button* own = button.get()) {
        own->SetInteractable(value);
    }
}

// A copy starts with the original's button reference, and FillButtonIfEmpty would not replace it
// because it is not empty.
void Button_Base::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
}

} // namespace Zentavo::UI
