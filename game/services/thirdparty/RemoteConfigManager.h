#pragma once

#include "engine/events/ScopedSubscription.h"
#include "game/services/thirdparty/ThirdPartyManager.h"

namespace Zentavo::ThirdParty {

// Sets the remote configuration's defaults once the app-services core is ready, then fetches and
// activates the remote values. No game setting reads them.
class RemoteConfigManager : public ThirdPartyManager {
public:
    static constexpr const char* DummyKey = "DummyRCValue";
    static constexpr const char* DummyValue = "rfbq535";

    void InitAwake() override;
    void OnAppServicesInitialized();

private:
    engine::ScopedSubscription readySubscription;
};

} // namespace Zentavo::ThirdParty
