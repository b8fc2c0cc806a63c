#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {
class CanvasGroup;
}

namespace Zentavo::UI {

// Shows the HUD's pedals and steering buttons to a player who drives by touch and hides them from
// one who drives with the keyboard or a gamepad: a key of the real keyboard or a button, trigger or
// stick of a real pad hides them, a touch (or a click) on the screen brings them back. They start
// shown.
class TouchControlsByDevice final : public engine::MonoBehaviour {
public:
    std::vector<engine::WeakRef<engine::CanvasGroup>> groups;

    TouchControlsByDevice() = default;
    TouchControlsByDevice(const TouchControlsByDevice&) = default;

    bool IsShown() const { return shown; }

    void Start() override;
    void Update() override;

private:
    void Show(bool show);

    bool shown = true;
};

} // namespace Zentavo::UI
