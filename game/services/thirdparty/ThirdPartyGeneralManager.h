#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace Zentavo::ThirdParty {

class AdsManager;
class AppServicesManager;
class GameServicesManager;
class NativeReviewManager;
class PerformanceTunerManager;
class RemoteConfigManager;
class SocialActivationManager;
class ThirdPartyManager;

// The one component of the outside-services object that the engine drives. When created it starts
// the tuner's start routine, then sets up ads, the social activation, the remote configuration
// (before the app-services core, so it never misses the core's ready event), the app-services core,
// the games services and the review; enable and disable reach the tuner, ads, social, remote
// configuration, app services, games services and review in that order. None of them but ads
// changes anything else in the game.
class ThirdPartyGeneralManager : public engine::MonoBehaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::WeakRef<AdsManager> adsManager;
    engine::WeakRef<SocialActivationManager> socialActivationManager;
    engine::WeakRef<AppServicesManager> appServicesManager;
    engine::WeakRef<RemoteConfigManager> remoteConfigManager;
    engine::WeakRef<GameServicesManager> gameServicesManager;
    engine::WeakRef<PerformanceTunerManager> anroidPerformanceTunerManager;
    engine::WeakRef<NativeReviewManager> nativeReviewManager;

    // The wrappers in enable (and disable) order; missing ones are left out.
    std::vector<ThirdPartyManager*> EnableOrder() const;

private:
    bool isInitDone = false;
};

} // namespace Zentavo::ThirdParty
