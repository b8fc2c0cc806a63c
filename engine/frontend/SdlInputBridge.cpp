#include "engine/frontend/SdlInputBridge.h"

#include "engine/frontend/SdlWindow.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/Application.h"

#include <SDL.h>

namespace engine {

namespace {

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

void HandleMouseButton(const SDL_MouseButtonEvent& button, const SdlWindow& window) {
    Mouse* mouse = Mouse::current();
    const std::optional<MouseButton> mapped = SdlPointerMap::ButtonFor(button.button);
    if (mouse == nullptr || !mapped) {
        return;
    }
    mouse->MoveTo(MousePosition(window, static_cast<float>(button.x), static_cast<float>(button.y)));
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        mouse->Press(*mapped);
    } else {
        mouse->Release(*mapped);
    }
}

} // namespace

void SdlInputBridge::Handle(const SDL_Event& event, const SdlWindow& window) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            Application::Quit();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelFingers();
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
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            HandleMouseButton(event.button, window);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            if (Mouse* mouse = Mouse::current()) {
                mouse->Scroll(SdlPointerMap::ScrollAmount(event.wheel.preciseX, event.wheel.preciseY,
                                                          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED));
            }
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event, window);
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
        screen->BeginTouch(fingers.Begin(finger.fingerId), position);
    } else if (event.type == SDL_FINGERMOTION) {
        if (const std::optional<int> touchId = fingers.Find(finger.fingerId)) {
            screen->MoveTouch(*touchId, position);
        }
    } else if (const std::optional<int> touchId = fingers.End(finger.fingerId)) {
        screen->EndTouch(*touchId, position);
    }
}

void SdlInputBridge::CancelFingers() {
    Touchscreen* screen = Touchscreen::current();
    for (const int touchId : fingers.EndAll()) {
        if (screen != nullptr) {
            screen->CancelTouch(touchId);
        }
    }
}

} // namespace engine
