#pragma once

#include "engine/frontend/SdlInputMapping.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace engine {

class SdlWindow;

// Hands the window's raw events to the engine's devices: keys to the keyboard, the mouse to the
// mouse, fingers to the touch screen, game controllers to the gamepad, and a close request to
// Application::Quit. The devices queue what they hear; the game sees it at the next
// InputSystem::Update.
//
// The mouse also plays the touch screen, so the game's touch gestures work on a desktop: the left
// button held is one finger (drags and swipes), and the wheel is a pinch of two fingers about the
// pointer, spreading for steps away from the user, closing for steps toward them; the pinch lifts
// once the wheel has rested for PinchRestSeconds (see Tick).
class SdlInputBridge {
public:
    static constexpr float PinchRestSeconds = 0.15f;
    // How far each wheel step moves the two pinching fingers apart, in pixels.
    static constexpr float PinchStepPixels = 24.0f;

    SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;
    ~SdlInputBridge();

    void Handle(const SDL_Event& event, const SdlWindow& window);
    // Once per frame after the events: ends a pinch whose wheel has rested.
    void Tick(float frameSeconds);

private:
    void HandleFinger(const SDL_Event& event, const SdlWindow& window);
    void HandleMouseTouch(const SDL_Event& event, const SdlWindow& window);
    void HandleWheelPinch(float steps);
    void HandleController(const SDL_Event& event);
    void CancelFingers();
    void EndPinch();

    FingerIds fingers;
    bool mouseTouchDown = false;
    Vector2 pointer;
    bool pinching = false;
    float pinchSpread = 0.0f;
    float pinchRest = 0.0f;
    Vector2 pinchCentre;
    Vector2 leftStick;
    Vector2 rightStick;
    Vector2 dpad;
    // Open game controllers by their joystick instance id.
    std::map<std::int32_t, void*> controllers;
};

} // namespace engine
