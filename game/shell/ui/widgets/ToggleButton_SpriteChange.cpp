/*
 * Swaps the sprite of a weakly held image when the toggle's value changes, and remaps that
 * reference after the base's own when given a clone map.
 */
#include "game/shell/ui/widgets/ToggleButton_SpriteChange.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"

namespace Zentavo::UI {

void ToggleButton_SpriteChange::OnValueChanged(bool value) {
    if (engine::Image* image = target.get()) {
        image->SetSprite(value ? onSprite : offSprite);
    }
}

void ToggleButton_SpriteChange::RemapReferences(const engine::CloneMap& map) {
    ToggleButton_Base::RemapReferences(map);
    map.Remap(target);
}

} // namespace Zentavo::UI
