#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/math/Vector2.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_scancode.h>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// How the window's raw devices map onto the engine's: physical keys to keyboard keys, buttons to
// mouse buttons, window points to screen pixels, and the system's finger ids to touch ids.
//
// Keys follow the physical position of the key (the scancode), not the letter the user's layout
// prints on it, so "w" drives forward on every layout. Screen positions are in drawable pixels with
// (0, 0) at the bottom-left corner, as the renderer counts them. Everything here is pure mapping,
// header-only, so it is checked without a display.

namespace engine {

// One physical key and the keyboard key it presses.
struct ScancodeKey {
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    Key key = Key::Space;
};

// The physical keys the game's keyboard knows; every other key is ignored.
class SdlKeyMap {
public:
    // clang-format off
    static constexpr std::array<ScancodeKey, static_cast<int>(Key::Count)> entries = {{
        {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_TAB, Key::Tab},
        {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_APOSTROPHE, Key::Quote},
        {SDL_SCANCODE_SEMICOLON, Key::Semicolon}, {SDL_SCANCODE_COMMA, Key::Comma},
        {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
        {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
        {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket}, {SDL_SCANCODE_MINUS, Key::Minus},
        {SDL_SCANCODE_EQUALS, Key::Equals},
        {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
        {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
        {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
        {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
        {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
        {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Digit1}, {SDL_SCANCODE_2, Key::Digit2}, {SDL_SCANCODE_3, Key::Digit3},
        {SDL_SCANCODE_4, Key::Digit4}, {SDL_SCANCODE_5, Key::Digit5}, {SDL_SCANCODE_6, Key::Digit6},
        {SDL_SCANCODE_7, Key::Digit7}, {SDL_SCANCODE_8, Key::Digit8}, {SDL_SCANCODE_9, Key::Digit9},
        {SDL_SCANCODE_0, Key::Digit0},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
        {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_RCTRL, Key::RightCtrl},
        {SDL_SCANCODE_LGUI, Key::LeftMeta}, {SDL_SCANCODE_RGUI, Key::RightMeta},
        {SDL_SCANCODE_APPLICATION, Key::ContextMenu},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_RIGHT, Key::RightArrow}, {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
        {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
        {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_DELETE, Key::Delete},
        {SDL_SCANCODE_CAPSLOCK, Key::CapsLock}, {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
        {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen}, {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock},
        {SDL_SCANCODE_PAUSE, Key::Pause},
        {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter}, {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide},
        {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply}, {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
        {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus}, {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod},
        {SDL_SCANCODE_KP_EQUALS, Key::NumpadEquals},
        {SDL_SCANCODE_KP_0, Key::Numpad0}, {SDL_SCANCODE_KP_1, Key::Numpad1}, {SDL_SCANCODE_KP_2, Key::Numpad2},
        {SDL_SCANCODE_KP_3, Key::Numpad3}, {SDL_SCANCODE_KP_4, Key::Numpad4}, {SDL_SCANCODE_KP_5, Key::Numpad5},
        {SDL_SCANCODE_KP_6, Key::Numpad6}, {SDL_SCANCODE_KP_7, Key::Numpad7}, {SDL_SCANCODE_KP_8, Key::Numpad8},
        {SDL_SCANCODE_KP_9, Key::Numpad9},
        {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3},
        {SDL_SCANCODE_F4, Key::F4}, {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6},
        {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8}, {SDL_SCANCODE_F9, Key::F9},
        {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11}, {SDL_SCANCODE_F12, Key::F12},
    }};
    // clang-format on

    static constexpr std::optional<Key> KeyFor(SDL_Scancode scancode) {
        for (const ScancodeKey& entry : entries) {
            if (entry.scancode == scancode) {
                return entry.key;
            }
        }
        return std::nullopt;
    }
};

// Window buttons and points as the engine's pointer devices see them.
class SdlPointerMap {
public:
    // The engine's mouse has three buttons; the side buttons are ignored.
    static constexpr std::optional<MouseButton> ButtonFor(std::uint8_t sdlButton) {
        switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
        }
    }

    // A point in window coordinates (top-left origin, in window units, which differ from pixels on
    // high-density displays) as drawable pixels from the bottom-left corner.
    static Vector2 ScreenPosition(float windowX, float windowY, int windowWidth, int windowHeight,
                                  int drawableWidth, int drawableHeight) {
        const float scaleX =
            windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
        const float scaleY =
            windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
        return {windowX * scaleX, static_cast<float>(drawableHeight) - windowY * scaleY};
    }

    // A finger's point, given by the system as fractions of the window (top-left origin).
    static Vector2 FingerPosition(float normalizedX, float normalizedY, int drawableWidth,
                                  int drawableHeight) {
        return {normalizedX * static_cast<float>(drawableWidth),
                (1.0f - normalizedY) * static_cast<float>(drawableHeight)};
    }

    // Wheel steps with "natural" scrolling undone, so a step away from the user is always +y.
    static Vector2 ScrollAmount(float x, float y, bool flipped) {
        return flipped ? Vector2{-x, -y} : Vector2{x, y};
    }
};

// A game controller's buttons and axes as the engine's gamepad names them. Sticks read up as +y
// (the controller reports down as positive) and have a small dead zone, so a resting stick that
// drifts a little reads as centred.
class SdlControllerMap {
public:
    static constexpr float DeadZone = 0.15f;

    // The gamepad control a button presses; nullptr for the d-pad (a 2D control) and unknown buttons.
    static constexpr const char* ButtonControl(int sdlButton) {
        switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightStickPress";
        default:
            return nullptr;
        }
    }

    // The d-pad direction a button adds, or zero.
    static constexpr Vector2 DpadDirection(int sdlButton) {
        switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return {0.0f, 1.0f};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return {0.0f, -1.0f};
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return {-1.0f, 0.0f};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return {1.0f, 0.0f};
        default:
            return {0.0f, 0.0f};
        }
    }

    // A raw axis (-32768..32767) as -1..1 outside the dead zone, rescaled so it still reaches 1.
    static float AxisValue(std::int16_t raw) {
        const float value = raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
        const float size = value < 0.0f ? -value : value;
        if (size <= DeadZone) {
            return 0.0f;
        }
        const float scaled = (size - DeadZone) / (1.0f - DeadZone);
        return value < 0.0f ? -scaled : scaled;
    }
};

// Turns the system's finger ids (large, reused as soon as a finger lifts) into the touch ids the
// touch screen sees: a fresh small number for every finger that goes down, never one still in use.
class FingerIds {
public:
    int Begin(std::int64_t fingerId) {
        if (const std::optional<int> held = Find(fingerId)) {
            return *held;
        }
        const int touchId = nextId++;
        down.emplace_back(fingerId, touchId);
        return touchId;
    }

    std::optional<int> Find(std::int64_t fingerId) const {
        for (const auto& [finger, touchId] : down) {
            if (finger == fingerId) {
                return touchId;
            }
        }
        return std::nullopt;
    }

    // The finger's touch id, now free; nullopt for a finger that was not down.
    std::optional<int> End(std::int64_t fingerId) {
        for (auto it = down.begin(); it != down.end(); ++it) {
            if (it->first == fingerId) {
                const int touchId = it->second;
                down.erase(it);
                return touchId;
            }
        }
        return std::nullopt;
    }

    // Every finger still down, forgotten at once (the window lost its touch device or focus).
    std::vector<int> EndAll() {
        std::vector<int> ended;
        for (const auto& entry : down) {
            ended.push_back(entry.second);
        }
        down.clear();
        return ended;
    }

private:
    std::vector<std::pair<std::int64_t, int>> down;
    int nextId = 1;
};

} // namespace engine
