/*
 * Keeps the window's size and full-screen flag as a small JSON object. Load passes the file's text
 * to FromJson, which does all the checking, so a caller gets either usable values or nothing.
 */
#include "engine/frontend/WindowMemory.h"

#include "engine/storage/FileWriter.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Both limits are included: 320 passes and 319 does not.
bool Playable(int size) {
    return size >= WindowMemory::MinSize && size <= WindowMemory::MaxSize;
}

} // namespace

std::optional<WindowMemory> WindowMemory::FromJson(const std::string& json) {
    // With exceptions turned off, malformed or empty text gives a discarded value, which the next
    // test rejects.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("width") || !root.contains("height") ||
        !root.at("width").is_number_integer() || !root.at("height").is_number_integer()) {
        return std::nullopt;
    }
    WindowMemory memory;
    memory.width = root.at("width").get<int>();
    memory.height = root.at("height").get<int>();
    // The flag is optional; without it the window opens windowed.
    memory.fullScreen = root.value("fullScreen", false);
    if (!Playable(memory.width) || !Playable(memory.height)) {
        return std::nullopt;
    }
    return memory;
}

std::optional<WindowMemory> WindowMemory::Load(const std::filesystem::path& folder) {
    std::ifstream file(folder / FileName);
    if (!file) {
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    return FromJson(text.str());
}

bool WindowMemory::Save(const std::filesystem::path& folder, std::string* error) const {
    const nlohmann::json root = {{"width", width}, {"height", height}, {"fullScreen", fullScreen}};
    const FileWriteResult result = FileWriter::Write(folder, FileName, root.dump(2) + "\n");
    // The reason is copied only if the caller passed somewhere to put it.
    if (!result.ok && error != nullptr) {
        *error = result.error;
    }
    return result.ok;
}

} // namespace engine
