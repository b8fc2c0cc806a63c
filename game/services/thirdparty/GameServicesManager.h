#pragma once

#include "game/services/thirdparty/ThirdPartyManager.h"

#include <string>

namespace Zentavo::ThirdParty {

// Signs the player in to the games services silently when not signed in yet. A server
// authorisation code is never asked for: nothing in the game could use it, and it must not
// travel through a hub. The service's debug log is on only in debug builds.
class GameServicesManager : public ThirdPartyManager {
public:
    void InitAwake() override;
    const std::string& PlayerName() const { return _playerName; }

private:
    std::string _playerName;
};

} // namespace Zentavo::ThirdParty
