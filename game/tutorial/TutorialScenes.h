#pragma once

#include <optional>
#include <string_view>

namespace Zentavo::Tutorial {

// The scenes a tutorial step may run in, as bits: a step names any set of them, the tutorial
// manager's current scene is exactly one of them (or 0 for a scene that is none of these).
struct TutorialScenes {
    TutorialScenes() = delete;

    static constexpr int MainMenu = 1;
    static constexpr int Store = 2;
    static constexpr int ThreeDMap = 4;
    static constexpr int Racing = 8;
    static constexpr int CarUnlockScene = 16;
    static constexpr int FirstScene = 32;

    // The bit of a name as tutorial data writes it ("MainMenu", "Racing", ...), or nullopt.
    static std::optional<int> FromName(std::string_view name) {
        constexpr std::pair<std::string_view, int> names[] = {{"MainMenu", MainMenu},
                                                              {"Store", Store},
                                                              {"ThreeDMap", ThreeDMap},
                                                              {"Racing", Racing},
                                                              {"CarUnlockScene", CarUnlockScene},
                                                              {"FirstScene", FirstScene}};
        for (const auto& [text, bit] : names) {
            if (text == name) {
                return bit;
            }
        }
        return std::nullopt;
    }
};

} // namespace Zentavo::Tutorial
