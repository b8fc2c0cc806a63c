/*
 * Looks tutorial ids up by name in one process-wide table that is filled lazily. Lookups go
 * through Table(), which parses the file the first time and logs the problems gathered on the way.
 * Use() puts another table in its place, before or after that first read, and later lookups see
 * the new one.
 */
#include "game/tutorial/TutorialReferenceIds.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Json.h"

#include <fstream>

namespace Zentavo::Tutorial {

namespace {

bool loaded = false;

} // namespace

std::map<std::string, SerializableGuid, std::less<>>& TutorialReferenceIds::Table() {
    static std::map<std::string, SerializableGuid, std::less<>> table;
    if (!loaded) {
        // Set before the read, so a missing or malformed file is reported once and leaves an empty
        // table, rather than being read again at each lookup.
        loaded = true;
        std::vector<std::string> problems;
        table =
            ReadFile(engine::Application::contentPath() + "/tutorials/" + std::string(FileName), problems);
        for (const std::string& problem : problems) {
            engine::Debug::LogError(problem);
        }
    }
    return table;
}

void TutorialReferenceIds::Use(std::map<std::string, SerializableGuid, std::less<>> table) {
    // Must come before the call to Table(), which would otherwise read the file only to have the
    // result replaced.
    loaded = true;
    Table() = std::move(table);
}

std::optional<SerializableGuid> TutorialReferenceIds::IdOf(std::string_view name) {
    const auto& table = Table();
    const auto found = table.find(name);
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::map<std::string, SerializableGuid, std::less<>>
TutorialReferenceIds::ReadFile(const std::string& path, std::vector<std::string>& problems) {
    std::map<std::string, SerializableGuid, std::less<>> table;
    std::ifstream in(path);
    if (!in) {
        problems.push_back(path + ": cannot be read");
        return table;
    }
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // fails the check below.
    const engine::reflect::Json json = engine::reflect::Json::parse(in, nullptr, false);
    if (!json.is_object()) {
        problems.push_back(path + ": not a JSON object of names and ids");
        return table;
    }
    for (const auto& [name, value] : json.items()) {
        const auto id = value.is_string() ? SerializableGuid::Parse(value.get<std::string>()) : std::nullopt;
        if (!id || id->IsEmpty()) {
            problems.push_back(path + ": \"" + name + "\" has no valid id");
            continue;
        }
        table.emplace(name, *id);
    }
    return table;
}

} // namespace Zentavo::Tutorial
