#pragma once

#include "game/tutorial/SerializableGuid.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zentavo::Tutorial {

// The names of the scene objects tutorials point at, with their ids: the table both the screens
// (through ReferenceComponent::Attach) and the tutorial data name objects by. Read from the content's
// tutorials/reference_ids.json on first use; a broken entry is reported and left out.
class TutorialReferenceIds {
public:
    TutorialReferenceIds() = delete;

    static constexpr std::string_view FileName = "reference_ids.json";

    static std::optional<SerializableGuid> IdOf(std::string_view name);
    // The table read from a file: name to id, with one message per broken entry.
    static std::map<std::string, SerializableGuid, std::less<>> ReadFile(const std::string& path,
                                                                         std::vector<std::string>& problems);
    // Uses this table in place of the content's (tests).
    static void Use(std::map<std::string, SerializableGuid, std::less<>> table);

private:
    static std::map<std::string, SerializableGuid, std::less<>>& Table();
};

} // namespace Zentavo::Tutorial
