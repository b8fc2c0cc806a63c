/*
 * Glides a car's progress marker towards a target that grows with each call.
 */
#include "game/ui/race/hud/CarSliderUI.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Slider.h"

namespace Zentavo::UI {

void CarSliderUI::SetSlider(float length, float duration) {
    // Added before the slider check, so the target keeps count even without a slider. Two quick
    // calls of 0.1 from 0.2 end at 0.4, because steps add to the target and not to the value shown
    // mid-glide.
    handlePos += length;
    engine::Slider* alive = slider.get();
    if (alive == nullptr) {
        return;
    }
    engine::WeakRef<engine::Slider> target(alive);
    engine::TweenManager::KillTweensOf(alive);
    engine::TweenManager::To<float>([target] { return target ? target->value() : 0.0f; },
                                    [target](float value) {
                                        if (target) {
                                            target->SetValue(value);
                                        }
                                    },
                                    handlePos, duration)
        .SetTarget(alive, [target] { return static_cast<bool>(target); });
}

} // namespace Zentavo::UI
