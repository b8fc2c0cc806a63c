#pragma once

#include "engine/core/WeakRef.h"
#include "engine/tween/TweenHandle.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class RectTransform;
class Toggle;
} // namespace engine

namespace Zentavo::UI {

// A switch: a toggle on its own object with a knob that slides to its on or off side. Its changes
// reach OnValueChanged while the element is enabled.
class ToggleChanging_Base : public ElementBase {
public:
    static constexpr float HandleOnX = 10.5f;
    static constexpr float HandleSeconds = 0.2f;

    engine::WeakRef<engine::Toggle> toggle;
    // The knob; may be empty.
    engine::WeakRef<engine::RectTransform> handleRectTransform;

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    virtual void OnValueChanged(bool value) = 0;
    void RemapReferences(const engine::CloneMap& map) override;

    // Moves the knob to its on (x 10.5) or off (x -10.5) side, over 0.2 s when animated.
    void SetHandlePosition(bool value, bool isAnimate);

protected:
    ToggleChanging_Base() = default;
    ToggleChanging_Base(const ToggleChanging_Base& other)
        : ElementBase(other), toggle(other.toggle), handleRectTransform(other.handleRectTransform) {}

private:
    bool listening = false;
    engine::TweenHandle handleTween;
};

} // namespace Zentavo::UI
