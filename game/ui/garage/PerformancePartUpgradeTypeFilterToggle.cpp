/*
 * Passes an upgrade type to a callback when its toggle goes on, and keeps a count and a mark in
 * step. Init must store the callback before a type can be passed on; until then a change still
 * updates the mark and plays the sound.
 */
#include "game/ui/garage/PerformancePartUpgradeTypeFilterToggle.h"

#include "engine/core/CloneMap.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"

#include <string>

namespace Zentavo::UI {

void PerformancePartUpgradeTypeFilterToggle::FirstInit() {
    ElementBase::FirstInit();
    if (engine::Toggle* live = toggle.get()) {
        live->onValueChanged.Subscribe(this, &PerformancePartUpgradeTypeFilterToggle::OnValueChanged);
    }
}

void PerformancePartUpgradeTypeFilterToggle::OnEnableInit() {
    ElementBase::OnEnableInit();
    RefreshOnMark();
    // Covers a toggle that is already on when the filter is enabled; the type is passed on without
    // the click sound.
    if (engine::Toggle* live = toggle.get(); live != nullptr && live->isOn() && setCarUpgradeTypeAction) {
        setCarUpgradeTypeAction(carUpgradeType);
    }
}

void PerformancePartUpgradeTypeFilterToggle::Init(Callback callback, int count) {
    // A copied filter starts without a callback, since the copy constructor leaves it out, so each
    // copy needs its own Init.
    setCarUpgradeTypeAction = std::move(callback);
    SetCount(count);
}

void PerformancePartUpgradeTypeFilterToggle::SetCount(int count) {
    if (engine::GameObject* shown = hideCount.get()) {
        // The object is active while there is something to count, despite the field's name: 4
        // shows "4", and 0 hides it and leaves the old text.
        shown->SetActive(count != 0);
    }
    if (engine::Text* text = countText.get(); text != nullptr && count != 0) {
        text->SetText(std::to_string(count));
    }
}

void PerformancePartUpgradeTypeFilterToggle::OnValueChanged(bool value) {
    RefreshOnMark();
    // Going off only updates the mark, so a switch between two filters passes on just the new
    // type.
    if (!value) {
        return;
    }
    if (setCarUpgradeTypeAction) {
        setCarUpgradeTypeAction(carUpgradeType);
    }
    if (Common::AudioPlayerUI_SO* player = Common::AudioPlayerUI_SO::Instance()) {
        player->PlayButtonClick02();
    }
}

void PerformancePartUpgradeTypeFilterToggle::RefreshOnMark() {
    if (engine::GameObject* mark = onMark.get()) {
        const engine::Toggle* live = toggle.get();
        mark->SetActive(live != nullptr && live->isOn());
    }
}

void PerformancePartUpgradeTypeFilterToggle::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(hideCount);
    map.Remap(countText);
    map.Remap(toggle);
    map.Remap(onMark);
}

} // namespace Zentavo::UI
