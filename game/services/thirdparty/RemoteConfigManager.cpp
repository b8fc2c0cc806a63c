/*
 * Waits for the app-services core to be ready, then sets the defaults and fetches the remote
 * values, once.
 */
#include "game/services/thirdparty/RemoteConfigManager.h"

#include "engine/backend/OutsidePlatformServices.h"
#include "game/services/thirdparty/ThirdPartyEventManager.h"

namespace Zentavo::ThirdParty {

void RemoteConfigManager::InitAwake() {
    // Subscribed during set-up, not on enable, because the core's own set-up follows and may raise
    // the event.
    readySubscription = EventManager::OnAppServicesInitialized.SubscribeScoped(
        this, &RemoteConfigManager::OnAppServicesInitialized);
}

void RemoteConfigManager::OnAppServicesInitialized() {
    // Dropping the subscription first keeps a repeated event from fetching again.
    readySubscription.Reset();
    engine::AppServicesCore& core = *engine::OutsidePlatformServices::Current().appServices;
    core.SetRemoteConfigDefaults({{DummyKey, DummyValue}});
    // The values are activated and nothing reads them.
    core.FetchAndActivateRemoteConfig([](const std::map<std::string, std::string>&) {});
}

} // namespace Zentavo::ThirdParty
