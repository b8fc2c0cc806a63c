#pragma once

#include "engine/storage/PlayerPrefs.h"

#include <string_view>

namespace testsupport {

// The first scene waits for a new player to accept the terms before the game goes on. A test that
// boots the game plays a player who has accepted them: call this once the store is installed and
// before GameStartup::Boot. It writes the accepted state as the saved global variables hold it
// ({"cs": 1} under "GlobalVariables"); a store that already holds global variables is left as it is.
inline void ApproveConsent() {
    constexpr std::string_view key = "GlobalVariables";
    if (engine::PlayerPrefs::GetString(key).empty()) {
        engine::PlayerPrefs::SetString(key, R"({"cs":1})");
    }
}

} // namespace testsupport
