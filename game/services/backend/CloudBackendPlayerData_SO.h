#pragma once

#include <string>

namespace Zentavo::ThirdParty {

// A copy of what the backend returned for this player: the display name, the backend id, the last
// loaded cloud save, whether the login succeeded, and the fuel balance of the backend's inventory
// (which nothing in the game reads: the wallet keeps its own fuel).
class CloudBackendPlayerData_SO {
public:
    std::string playerName = "Player";
    std::string cloudBackendID;
    std::string playerSavedDataString;
    bool isPlayerLoggedInToCloudBackend = false;
    int fuelVirtualCurrency = 0;
    int fuelChargeSeconds = 0;
};

} // namespace Zentavo::ThirdParty
