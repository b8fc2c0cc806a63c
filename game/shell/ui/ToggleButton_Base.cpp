/*
 * Connects an element's toggle to its OnValueChanged once and redirects its references after
 * cloning.
 */
#include "game/shell/ui/ToggleButton_Base.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Zentavo::UI {

void ToggleButton_Base::FirstInit() {
    ElementBase::FirstInit();
    engine::Toggle* target = toggle.get();
    if (target == nullptr) {
        return;
    }
    // Turned off silently before subscribing, so the set-up itself never reaches OnValueChanged.
    target->SetIsOnWithoutNotify(false);
    target->onValueChanged.Subscribe(this, &ToggleButton_Base::OnValueChanged);
}

void ToggleButton_Base::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    // The copy constructor copies both references from the source element, so a clone needs them
    // mapped to its own objects.
    map.Remap(toggle);
    map.Remap(text);
}

} // namespace Zentavo::UI
