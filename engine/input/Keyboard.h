#pragma once

#include "engine/input/InputDevice.h"

#include <optional>
#include <string_view>

namespace engine {

// The keys of a keyboard, named in bindings by their control names ("a", "1", "space",
// "leftShift", "upArrow", "numpadEnter", "f5").
// clang-format off
enum class Key {
    Space, Enter, Tab, Backquote, Quote, Semicolon, Comma, Period, Slash, Backslash, LeftBracket, RightBracket,
    Minus, Equals,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftCtrl, RightCtrl, LeftMeta, RightMeta, ContextMenu,
    Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Backspace, PageDown, PageUp, Home, End, Insert, Delete,
    CapsLock, NumLock, PrintScreen, ScrollLock, Pause,
    NumpadEnter, NumpadDivide, NumpadMultiply, NumpadPlus, NumpadMinus, NumpadPeriod, NumpadEquals,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

// A keyboard: one button per key, plus "shift", "ctrl", "alt" (either side) and "anyKey".
// Press and Release queue the change for the next InputSystem::Update.
class Keyboard : public InputDevice {
public:
    Keyboard();

    // The real keyboard of the system (never an on-screen one), or nullptr.
    static Keyboard* current();

    static std::string_view KeyName(Key key);
    static std::optional<Key> FindKey(std::string_view controlName);

    const InputControl& GetKey(Key key) const { return *keys[static_cast<int>(key)]; }
    const InputControl& operator[](Key key) const { return GetKey(key); }
    const InputControl& anyKey() const { return *any; }

    void Press(Key key);
    void Release(Key key);

private:
    InputControl* keys[static_cast<int>(Key::Count)] = {};
    InputControl* any = nullptr;
};

} // namespace engine
