#pragma once

#include "engine/input/InputControl.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Binding paths: "<Layout>/control/child" picks controls of every device of that layout (or a
// layout built on it), "*" stands for any device, a '*' inside a name for any run of
// characters ("touch*"), and "{Usage}" for any control with that usage ("*/{Submit}"). A path
// that names nothing known simply finds no control: bindings for devices the machine lacks lie
// idle.
class InputControlPath {
public:
    static bool Matches(std::string_view path, const InputControl& control);
    static std::vector<InputControl*> FindControls(std::string_view path,
                                                   const std::vector<InputDevice*>& devices);
    // "<Gamepad>/buttonSouth" gives {"Gamepad", "buttonSouth"}; nullopt for any other form.
    static std::optional<std::pair<std::string, std::string>> SplitLayoutAndControl(std::string_view path);
};

} // namespace engine
