#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The debug menu of the platform: a list of options, each a button, an int field, a bool field or
// a read-only text field, grouped by category ("" is the default group). The game registers its
// options object at start-up in builds that have one; the window draws them as a panel and tests
// reach them by name. Main thread only.

namespace engine {

// One option of the debug menu.
struct DebugMenuOption {
    enum class Kind { Button, IntField, BoolField, TextField };

    std::string category;
    std::string name;
    Kind kind = Kind::Button;
    std::function<void()> press;
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<bool()> getBool;
    std::function<void(bool)> setBool;
    std::function<std::string()> getText;
};

// The registered options; see the banner above.
class DebugMenu {
public:
    static void Register(std::vector<DebugMenuOption> options);
    static const std::vector<DebugMenuOption>& Options();
    static const DebugMenuOption* Find(std::string_view name);
    static void Clear();
};

} // namespace engine
