#pragma once

#include "game/services/thirdparty/ThirdPartyManager.h"

namespace Zentavo::ThirdParty {

// Starts the app-services core: once its dependencies check out, it is marked initialised and
// OnAppServicesInitialized is raised (the remote configuration waits for it). Its verbose log is
// switched on only in debug builds.
class AppServicesManager : public ThirdPartyManager {
public:
    static constexpr int DebugLogLevel = 1;
    static constexpr int WarningLogLevel = 3;

    void InitAwake() override;

    bool IsAppServicesInitialized = false;
};

} // namespace Zentavo::ThirdParty
