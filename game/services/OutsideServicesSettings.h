#pragma once

#include "engine/backend/NakamaBackend.h"

#include <filesystem>
#include <string>

namespace Zentavo::ThirdParty {

// How a simulated rewarded video ends (debug builds and tests only).
enum class SimulatedAdOutcome { Watched, Skipped, Failed };

// The deployment's choices for the outside services, read from "services.json" in the data folder
// when it is there (every member optional):
//   {"backend": {"kind": "embedded" | "nakama", "host": "...", "port": 7350, "serverKey": "...",
//                "useTls": true, "titleId": "..."},
//    "displayNames": ["Racer", "Driver"],
//    "ads": {"simulate": "watched" | "skipped" | "failed"}}
// Without the file the game uses its embedded backend. A file that cannot be read is reported and
// the defaults are used; nothing in it is ever logged (the server key is a credential).
struct OutsideServicesSettings {
    static constexpr const char* FileName = "services.json";

    bool useNakama = false;
    engine::NakamaSettings nakama;
    std::string titleId = "zentavo-racing";
    // N, the display name every account is given, and the second name that is left as it is.
    std::string displayName = "Racer";
    std::string secondDisplayName = "Driver";
    SimulatedAdOutcome simulatedAd = SimulatedAdOutcome::Watched;

    // The settings of that data folder; error (when given) says what was wrong with the file.
    static OutsideServicesSettings Load(const std::filesystem::path& folder, std::string* error = nullptr);
    static OutsideServicesSettings FromJsonText(const std::string& text, std::string* error);
};

} // namespace Zentavo::ThirdParty
