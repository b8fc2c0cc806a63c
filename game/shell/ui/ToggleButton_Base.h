#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Text;
class Toggle;
} // namespace engine

namespace Zentavo::UI {

// A toggle-button element: at its first set-up the toggle is turned off without notice and its
// changes go to OnValueChanged for the rest of the element's life.
class ToggleButton_Base : public ElementBase {
public:
    engine::WeakRef<engine::Toggle> toggle;
    engine::WeakRef<engine::Text> text;

    void FirstInit() override;
    virtual void OnValueChanged(bool value) = 0;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    ToggleButton_Base() = default;
    ToggleButton_Base(const ToggleButton_Base& other)
        : ElementBase(other), toggle(other.toggle), text(other.text) {}
};

} // namespace Zentavo::UI
