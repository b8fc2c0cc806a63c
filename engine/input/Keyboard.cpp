/*
 * Builds a device with one button per key, finds keys by enum value or by control name, and turns
 * key presses into queued writes. The numeric value of a Key is the index into both the name table
 * and the array of controls, so the table has to keep the order of the enum. The constructor fills
 * the array before anything else reads it. Press and Release write nothing themselves: they queue
 * a callback, and the control changes when the queue runs it.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/InputSystem.h"
#include "engine/input/InputText.h"

#include <array>

namespace engine {

namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kKeyNames = {
    "space", "enter", "tab", "backquote", "quote", "semicolon", "comma", "period", "slash", "backslash",
    "leftBracket", "rightBracket", "minus", "equals",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "leftShift", "rightShift", "leftAlt", "rightAlt", "leftCtrl", "rightCtrl", "leftMeta", "rightMeta",
    "contextMenu",
    "escape", "leftArrow", "rightArrow", "upArrow", "downArrow", "backspace", "pageDown", "pageUp", "home", "end",
    "insert", "delete",
    "capsLock", "numLock", "printScreen", "scrollLock", "pause",
    "numpadEnter", "numpadDivide", "numpadMultiply", "numpadPlus", "numpadMinus", "numpadPeriod", "numpadEquals",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7", "numpad8", "numpad9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on

std::vector<std::string> UsagesOf(Key key) {
    // Enter and NumpadEnter share one usage, so the usage alone does not tell which of them was
    // hit.
    switch (key) {
    case Key::Enter:
    case Key::NumpadEnter:
        return {"Submit"};
    case Key::Escape:
        return {"Cancel"};
    default:
        return {};
    }
}

} // namespace

Keyboard::Keyboard() : InputDevice("Keyboard", {}) {
    std::vector<InputControl*> all;
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        const Key key = static_cast<Key>(i);
        // The address of the new control is kept, so later access by Key is a plain array read
        // without a name search.
        keys[i] = &AddControl(std::string(kKeyNames[i]), InputControlType::Button, UsagesOf(key));
        all.push_back(keys[i]);
    }
    auto key = [this](Key k) { return keys[static_cast<int>(k)]; };
    // The larger source wins: left at 1 and right at 0 gives 1, and the result drops to 0 only
    // when both sides are up.
    AddDerived("shift", InputControlDerivation::MaxOfSources, {key(Key::LeftShift), key(Key::RightShift)},
               InputControlType::Button);
    AddDerived("ctrl", InputControlDerivation::MaxOfSources, {key(Key::LeftCtrl), key(Key::RightCtrl)},
               InputControlType::Button);
    AddDerived("alt", InputControlDerivation::MaxOfSources, {key(Key::LeftAlt), key(Key::RightAlt)},
               InputControlType::Button);
    // The sources are just the per-key buttons; shift, ctrl and alt need no entry, since their own
    // keys are in the list.
    any = &AddDerived("anyKey", InputControlDerivation::MaxOfSources, all, InputControlType::Button);
}

Keyboard* Keyboard::current() {
    // The cast turns a missing device, or one of another class, into nullptr.
    return dynamic_cast<Keyboard*>(InputSystem::FindDevice("Keyboard"));
}

std::string_view Keyboard::KeyName(Key key) {
    const int index = static_cast<int>(key);
    // Key::Count, or a number cast from outside the enum, gives an empty view instead of a read
    // past the table.
    return index >= 0 && index < static_cast<int>(Key::Count) ? kKeyNames[index] : std::string_view{};
}

std::optional<Key> Keyboard::FindKey(std::string_view controlName) {
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
        // Case is ignored, so "LEFTSHIFT" gives Key::LeftShift. Derived names such as "shift" and
        // "anyKey" are not in the table and end in nullopt.
        if (inputtext::EqualsIgnoreCase(kKeyNames[i], controlName)) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

void Keyboard::Press(Key key) {
    QueueChange([this, key](InputDevice&) { Write(*keys[static_cast<int>(key)], 1.0f); });
}

void Keyboard::Release(Key key) {
    QueueChange([this, key](InputDevice&) { Write(*keys[static_cast<int>(key)], 0.0f); });
}

} // namespace engine
