/*
 * Keeps one subscription to a toggle's change event in step with the element's enabled state, and
 * slides a knob to match a value. Subclasses receive changes through OnValueChanged; nothing here
 * moves the knob by itself, so they call SetHandlePosition.
 */
#include "game/shell/ui/ToggleChanging_Base.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Zentavo::UI {

void ToggleChanging_Base::FirstInit() {
    ElementBase::FirstInit();
    if (auto* own = gameObject()->GetComponent<engine::Toggle>()) {
        toggle = own;
    }
}

void ToggleChanging_Base::OnEnableInit() {
    ElementBase::OnEnableInit();
    // The flag keeps a second enable without a disable between from subscribing twice, which would
    // deliver each change twice.
    if (engine::Toggle* target = toggle.get(); target != nullptr && !listening) {
        target->onValueChanged.Subscribe(this, &ToggleChanging_Base::OnValueChanged);
        listening = true;
    }
}

void ToggleChanging_Base::OnDisableInit() {
    ElementBase::OnDisableInit();
    if (engine::Toggle* target = toggle.get(); target != nullptr && listening) {
        target->onValueChanged.Unsubscribe(this, &ToggleChanging_Base::OnValueChanged);
    }
    // Cleared even when the toggle is gone, so a later enable can subscribe again.
    listening = false;
}

void ToggleChanging_Base::SetHandlePosition(bool value, bool isAnimate) {
    engine::RectTransform* handle = handleRectTransform.get();
    if (handle == nullptr) {
        return;
    }
    // Stops an earlier slide first; otherwise it would keep writing x against the new move, even
    // after an instant placement.
    handleTween.Kill();
    const float x = value ? HandleOnX : -HandleOnX;
    if (!isAnimate) {
        handle->SetAnchoredPosition({x, handle->anchoredPosition().y});
        return;
    }
    // The tween can outlive the knob, so its callbacks hold a weak reference and test it at each
    // step.
    const engine::WeakRef<engine::RectTransform> target(handle);
    handleTween =
        engine::TweenManager::To<float>(
            [target] { return target.get() != nullptr ? target.get()->anchoredPosition().x : 0.0f; },
            [target](float value) {
                if (engine::RectTransform* live = target.get()) {
                    live->SetAnchoredPosition({value, live->anchoredPosition().y});
                }
            },
            x, HandleSeconds)
            .SetTarget(handle, [target] { return target.get() != nullptr; });
}

void ToggleChanging_Base::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(toggle);
    map.Remap(handleRectTransform);
}

} // namespace Zentavo::UI
