#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The install's own id for the backend login: a random UUID made on first use and kept in the data
// folder in a file only the player can read or write (mode 0600). It is not the machine's id: a new
// install is a new player, and the id says nothing about the device. It is a secret (whoever holds
// it holds the account), so it is never logged.

namespace engine {

// The device id of one data folder; see the banner above.
class DeviceId {
public:
    static constexpr const char* FileName = "device_id";

    // The id kept in folder, made (and kept) when there is none. A file that does not hold an id is
    // set aside as device_id.bad and a new id is made. nullopt, with the reason in error, when the
    // folder cannot be written.
    static std::optional<std::string> LoadOrCreate(const std::filesystem::path& folder, std::string* error);
    // A new random UUID (version 4) in lower-case 8-4-4-4-12 form.
    static std::string NewRandomId();
    static bool IsWellFormed(std::string_view id);
};

} // namespace engine
