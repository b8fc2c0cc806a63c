#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Presses the UI the way a player would, by path from a root object ("Canvas/Panel/PlayButton").
// Headless tests and the scripted player use it; a press goes through the same checks as the
// pointer's (active, interactable, canvas groups, a live canvas), so a hidden or locked control
// cannot be pressed.
struct UIDriver {
    UIDriver() = delete;

    enum class Result { Pressed, NotFound, NoControl, NotPressable };

    // An active object by path, or nullptr.
    static GameObject* Find(std::string_view path);
    // A Button is clicked, else a Toggle is flipped.
    static Result Click(std::string_view path);
    static Result SetToggle(std::string_view path, bool isOn);
    static Result DragSlider(std::string_view path, float fraction);
    // The text of the Text on that object, sprite tags removed; empty when there is none.
    static std::string ReadText(std::string_view path);
    // The object is active and its first drawable part (image or text), if any, is drawn.
    static bool IsShown(std::string_view path);

    static const char* Describe(Result result);
};

} // namespace engine
