/*
 * Starts the games-services platform and, unless a player is signed in already, tries a silent
 * sign-in whose success is announced through the hub.
 */
#include "game/services/thirdparty/GameServicesManager.h"

#include "engine/backend/OutsidePlatformServices.h"
#include "engine/core/WeakRef.h"
#include "game/services/thirdparty/ThirdPartyEventManager.h"

namespace Zentavo::ThirdParty {

void GameServicesManager::InitAwake() {
    engine::GameServicesPlatform& platform = *engine::OutsidePlatformServices::Current().gameServices;
#ifdef NDEBUG
    platform.Initialize(false);
#else
    platform.Initialize(true);
#endif
    if (platform.IsSignedIn()) {
        return;
    }
    const engine::WeakRef<GameServicesManager> self(this);
    platform.SignInSilently([self](bool success) {
        GameServicesManager* manager = self.get();
        // A failed silent sign-in is simply dropped: no event, no retry, and the name stays empty.
        if (!success || manager == nullptr) {
            return;
        }
        // Stored before the event is raised, so a listener calling PlayerName() gets the same
        // name.
        manager->_playerName = engine::OutsidePlatformServices::Current().gameServices->PlayerName();
        EventManager::GameServicesLoginSuccess(manager->_playerName);
    });
}

} // namespace Zentavo::ThirdParty
