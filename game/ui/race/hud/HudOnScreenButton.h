#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/input/OnScreenButton.h"
#include "engine/ui/UIEventSystem.h"

#include <memory>
#include <string>

namespace Zentavo::UI {

// A HUD button that works as a key of the player's controls (the nitro button presses the nitro
// key): held while the pointer is down on it, released when it lets go. A button beside it that is
// not interactable keeps it quiet.
class HudOnScreenButton final : public engine::MonoBehaviour, public engine::IPointerPressHandler {
public:
    std::string controlPath;

    HudOnScreenButton() = default;
    HudOnScreenButton(const HudOnScreenButton& other)
        : engine::MonoBehaviour(other), controlPath(other.controlPath) {}

    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::OnScreenButton> control;
};

} // namespace Zentavo::UI
