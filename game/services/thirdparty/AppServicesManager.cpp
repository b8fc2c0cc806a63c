/*
 * Checks the app-services dependencies and, when they are available, sets the log level and
 * announces the core as ready. The answer comes through a callback, which holds the manager weakly
 * and does nothing once it is gone.
 */
#include "game/services/thirdparty/AppServicesManager.h"

#include "engine/backend/OutsidePlatformServices.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"
#include "game/services/thirdparty/ThirdPartyEventManager.h"

namespace Zentavo::ThirdParty {

void AppServicesManager::InitAwake() {
    engine::AppServicesCore& core = *engine::OutsidePlatformServices::Current().appServices;
    const engine::WeakRef<AppServicesManager> self(this);
    core.CheckAndFixDependencies([self](int status) {
        AppServicesManager* manager = self.get();
        if (manager == nullptr) {
            return;
        }
        // Any other status ends here without the event, so RemoteConfigManager, which waits for
        // it, never sets defaults or fetches.
        if (status != engine::AppServicesCore::DependencyAvailable) {
            engine::Debug::LogError("Could not resolve all app-services dependencies: status " +
                                    std::to_string(status));
            manager->IsAppServicesInitialized = false;
            return;
        }
        // The flag and the log level are set before the event is raised, so listeners already find
        // both in place.
        manager->IsAppServicesInitialized = true;
#ifdef NDEBUG
        engine::OutsidePlatformServices::Current().appServices->SetLogLevel(WarningLogLevel);
#else
        engine::OutsidePlatformServices::Current().appServices->SetLogLevel(DebugLogLevel);
#endif
        EventManager::AppServicesInitialized();
    });
}

} // namespace Zentavo::ThirdParty
