/*
 * Routes each SDL event through Handle to a helper that converts its key, button or point with the
 * maps in SdlInputMapping.h and passes the result to the current engine device. One mouse event
 * can feed two devices: the mouse, and the touch screen as a pretend finger or pinch. State is
 * kept between events (touches still down, the last pointer position, stick and d-pad values, open
 * controllers) because SDL reports changes one at a time. Tick belongs after a frame's events,
 * since elapsed time is what tells that the wheel has stopped.
 */
#include "engine/frontend/SdlInputBridge.h"

#include "engine/frontend/SdlWindow.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/Application.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// Reads both sizes on each call, so a resize or a move to a display of another density takes
// effect at once. In an 800x600 window with a 1600x1200 drawable, the point (100, 50) becomes
// (200, 1100): scaled by two, then flipped to count from the bottom.
Vector2 MousePosition(const SdlWindow& window, float x, float y) {
    int windowWidth = 0;
    int windowHeight = 0;
    int drawableWidth = 0;
    int drawableHeight = 0;
    window.GetWindowSize(windowWidth, windowHeight);
    window.GetDrawableSize(drawableWidth, drawableHeight);
    return SdlPointerMap::ScreenPosition(x, y, windowWidth, windowHeight, drawableWidth, drawableHeight);
}

void HandleKey(const SDL_KeyboardEvent& key) {
    // The game sees a held key as one press; the system's auto-repeat is for typing.
    if (key.repeat != 0) {
        return;
    }
    Keyboard* keyboard = Keyboard::current();
    const std::optional<Key> mapped = SdlKeyMap::KeyFor(key.keysym.scancode);
    if (keyboard == nullptr || !mapped) {
        return;
    }
    if (key.type == SDL_KEYDOWN) {
        keyboard->Press(*mapped);
    } else {
        keyboard->Release(*mapped);
    }
}

// Side buttons have no mapping and are dropped here, before the pointer moves.
void HandleMouseButton(const SDL_MouseButtonEvent& button, const SdlWindow& window) {
    Mouse* mouse = Mouse::current();
    const std::optional<MouseButton> mapped = SdlPointerMap::ButtonFor(button.button);
    if (mouse == nullptr || !mapped) {
        return;
    }
    // The move comes before the press or release, so the click counts at the event's own point and
    // not at that of the last motion event.
    mouse->MoveTo(MousePosition(window, static_cast<float>(button.x), static_cast<float>(button.y)));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        mouse->Press(*mapped);
    } else {
        mouse->Release(*mapped);
    }
}

// Touch ids of the mouse's pretend fingers, far above the ones real fingers get.
constexpr int MouseTouchId = 1 << 20;
// The pinch has ids of its own, so it can run while the left button holds MouseTouchId down.
constexpr int PinchTouchA = MouseTouchId + 1;
constexpr int PinchTouchB = MouseTouchId + 2;

// Gives controller input a gamepad to land on, adding one when there is none. All open controllers
// feed whichever gamepad is current, so two of them act as one.
Gamepad& PadToFeed() {
    if (Gamepad* pad = Gamepad::current()) {
        return *pad;
    }
    return InputSystem::AddDevice<Gamepad>();
}

} // namespace

SdlInputBridge::SdlInputBridge() {
    // Controllers are optional: without the subsystem the game plays on with keys and mouse.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    // The loop counts device indices, which shift as controllers come and go. The map is keyed by
    // instance id instead, because that is what a removal event carries.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            if (SDL_GameController* pad = SDL_GameControllerOpen(i)) {
                controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
        }
    }
}

// Controllers are closed before the subsystem that owns them shuts down. The check covers a
// constructor whose start of the subsystem failed.
SdlInputBridge::~SdlInputBridge() {
    for (const auto& [id, pad] : controllers) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    }
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// Each wheel step sets pinchRest back to zero, so this adds up the time since the last one. With
// frames of 0.1 s, the pinch lifts on the second frame without a step (0.2 >= 0.15).
void SdlInputBridge::Tick(float frameSeconds) {
    if (!pinching) {
        return;
    }
    pinchRest += frameSeconds;
    if (pinchRest >= PinchRestSeconds) {
        EndPinch();
    }
}

void SdlInputBridge::HandleMouseTouch(const SDL_Event& event, const SdlWindow& window) {
    Touchscreen* screen = Touchscreen::current();
    if (screen == nullptr) {
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        // The pointer is stored even with no button held, because a wheel pinch starts around it.
        pointer =
            MousePosition(window, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        if (mouseTouchDown) {
            screen->MoveTouch(MouseTouchId, pointer);
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    pointer = MousePosition(window, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    // mouseTouchDown keeps begin and end in pairs: a second press, or a release after the touch
    // was cancelled by a lost focus, does nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseTouchDown) {
        mouseTouchDown = true;
        screen->BeginTouch(MouseTouchId, pointer);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseTouchDown) {
        mouseTouchDown = false;
        screen->EndTouch(MouseTouchId, pointer);
    }
}

void SdlInputBridge::HandleWheelPinch(float steps) {
    Touchscreen* screen = Touchscreen::current();
    if (screen == nullptr || steps == 0.0f) {
        return;
    }
    // The fingers start a little apart, so closing them still has room.
    constexpr float StartSpread = 120.0f;
    if (!pinching) {
        pinching = true;
        pinchSpread = StartSpread;
        // The centre is fixed for the whole pinch, so moving the mouse while scrolling doesn't
        // drag the two fingers along.
        pinchCentre = pointer;
        screen->BeginTouch(PinchTouchA, pinchCentre - Vector2{pinchSpread * 0.5f, 0.0f});
        screen->BeginTouch(PinchTouchB, pinchCentre + Vector2{pinchSpread * 0.5f, 0.0f});
    }
    // From the starting 120 pixels, one step of +1 gives 144, so the fingers sit 72 to either side
    // of the centre. Five steps of -1 would reach 0, but the spread stops at 8, which keeps the
    // fingers from meeting or crossing.
    pinchRest = 0.0f;
    pinchSpread = std::max(8.0f, pinchSpread + steps * PinchStepPixels);
    screen->MoveTouch(PinchTouchA, pinchCentre - Vector2{pinchSpread * 0.5f, 0.0f});
    screen->MoveTouch(PinchTouchB, pinchCentre + Vector2{pinchSpread * 0.5f, 0.0f});
}

// Safe to call with no pinch running, as the focus-loss path does. The flag is cleared even
// without a touch screen, so the next wheel step starts a new pinch.
void SdlInputBridge::EndPinch() {
    if (!pinching) {
        return;
    }
    pinching = false;
    if (Touchscreen* screen = Touchscreen::current()) {
        screen->EndTouch(PinchTouchA, pinchCentre - Vector2{pinchSpread * 0.5f, 0.0f});
        screen->EndTouch(PinchTouchB, pinchCentre + Vector2{pinchSpread * 0.5f, 0.0f});
    }
}

void SdlInputBridge::HandleController(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device, which is a device index, as SDL_GameControllerOpen expects. In the
        // removal case below it is the instance id, the key of the map.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            // Called for its side effect: a gamepad exists as soon as the controller is plugged
            // in, before its first input.
            PadToFeed();
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = controllers.find(event.cdevice.which); it != controllers.end()) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
            controllers.erase(it);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const float value = event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f;
        if (const char* control = SdlControllerMap::ButtonControl(event.cbutton.button)) {
            PadToFeed().QueueValue(control, value);
            break;
        }
        // ButtonControl gave no name, so this is a d-pad button or an unknown one; the latter
        // yields a zero direction and is ignored.
        const Vector2 direction = SdlControllerMap::DpadDirection(event.cbutton.button);
        if (direction.x != 0.0f || direction.y != 0.0f) {
            // The four buttons add up to one 2D value. Pressing right and then up gives (1, 1),
            // and releasing up leaves (1, 0).
            dpad = value > 0.0f ? dpad + direction : dpad - direction;
            PadToFeed().QueueValue("dpad", dpad);
        }
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        const float value = SdlControllerMap::AxisValue(event.caxis.value);
        switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // An axis event carries one axis, but the control takes both. The field keeps the
            // other axis, so moving x doesn't reset y.
            leftStick.x = value;
            PadToFeed().QueueValue("leftStick", leftStick);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:
            // SDL reports down as positive. A stick pushed fully up reads -32768, which AxisValue
            // turns into -1 and this into +1.
            leftStick.y = -value;
            PadToFeed().QueueValue("leftStick", leftStick);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            rightStick.x = value;
            PadToFeed().QueueValue("rightStick", rightStick);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            rightStick.y = -value;
            PadToFeed().QueueValue("rightStick", rightStick);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // A trigger runs from 0 to 1, so a negative reading counts as released.
            PadToFeed().QueueValue("leftTrigger", value < 0.0f ? 0.0f : value);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            PadToFeed().QueueValue("rightTrigger", value < 0.0f ? 0.0f : value);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

void SdlInputBridge::Handle(const SDL_Event& event, const SdlWindow& window) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Application::Quit();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Touches in progress are closed when focus goes, since their lifts may not reach this
            // window. Fingers and the mouse's touch are cancelled, while the pinch ends as if
            // lifted.
            CancelFingers();
            EndPinch();
            if (mouseTouchDown) {
                mouseTouchDown = false;
                if (Touchscreen* screen = Touchscreen::current()) {
                    screen->CancelTouch(MouseTouchId);
                }
            }
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_MOUSEMOTION:
        // Fingers also arrive as a pretend mouse; the touch screen already has them.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            if (Mouse* mouse = Mouse::current()) {
                mouse->MoveTo(MousePosition(window, static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y)));
            }
            HandleMouseTouch(event, window);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            HandleMouseButton(event.button, window);
            HandleMouseTouch(event, window);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            if (Mouse* mouse = Mouse::current()) {
                mouse->Scroll(SdlPointerMap::ScrollAmount(event.wheel.preciseX, event.wheel.preciseY,
                                                          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
            }
            // Only the vertical part drives the pinch; sideways scrolling gives zero steps, which
            // HandleWheelPinch ignores.
            HandleWheelPinch(SdlPointerMap::ScrollAmount(event.wheel.preciseX, event.wheel.preciseY,
                                                         event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                                 .y);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event, window);
        break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        HandleController(event);
        break;
    default:
        break;
    }
}

void SdlInputBridge::HandleFinger(const SDL_Event& event, const SdlWindow& window) {
    Touchscreen* screen = Touchscreen::current();
    if (screen == nullptr) {
        return;
    }
    int drawableWidth = 0;
    int drawableHeight = 0;
    window.GetDrawableSize(drawableWidth, drawableHeight);
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const Vector2 position = SdlPointerMap::FingerPosition(finger.x, finger.y, drawableWidth, drawableHeight);
    if (event.type == SDL_FINGERDOWN) {
        // A repeated down event for a finger already held gets the same touch id back, not a new
        // one.
        screen->BeginTouch(fingers.Begin(finger.fingerId), position);
    } else if (event.type == SDL_FINGERMOTION) {
        // Motion of an unknown finger is dropped. This happens to a finger still on the glass
        // after CancelFingers, which has to lift and touch again to count.
        if (const std::optional<int> touchId = fingers.Find(finger.fingerId)) {
            screen->MoveTouch(*touchId, position);
        }
    } else if (const std::optional<int> touchId = fingers.End(finger.fingerId)) {
        screen->EndTouch(*touchId, position);
    }
}

void SdlInputBridge::CancelFingers() {
    Touchscreen* screen = Touchscreen::current();
    // EndAll runs even without a touch screen, so no old finger stays mapped.
    for (const int touchId : fingers.EndAll()) {
        if (screen != nullptr) {
            screen->CancelTouch(touchId);
        }
    }
}

} // namespace engine
