#pragma once

#include "engine/frontend/SdlInputMapping.h"

union SDL_Event;

namespace engine {

class SdlWindow;

// Hands the window's raw events to the engine's devices: keys to the keyboard, the mouse to the
// mouse, fingers to the touch screen, and a close request to Application::Quit. The devices queue
// what they hear; the game sees it at the next InputSystem::Update.
class SdlInputBridge {
public:
    void Handle(const SDL_Event& event, const SdlWindow& window);

private:
    void HandleFinger(const SDL_Event& event, const SdlWindow& window);
    void CancelFingers();

    FingerIds fingers;
};

} // namespace engine
