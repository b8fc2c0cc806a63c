#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The window's size as the player left it, kept in window.json in the data folder so the next run
// opens the same way. A missing or unreadable file is no size (the default is used); sizes too
// small to play in or larger than any display are refused the same way.
struct WindowMemory {
    static constexpr const char* FileName = "window.json";
    static constexpr int MinSize = 320;
    static constexpr int MaxSize = 16384;

    int width = 0;
    int height = 0;
    bool fullScreen = false;

    static std::optional<WindowMemory> Load(const std::filesystem::path& folder);
    // False, with the reason in `error`, when the file cannot be written; the game goes on.
    bool Save(const std::filesystem::path& folder, std::string* error) const;
    static std::optional<WindowMemory> FromJson(const std::string& json);
};

} // namespace engine
