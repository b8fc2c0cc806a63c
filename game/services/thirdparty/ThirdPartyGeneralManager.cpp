/*
 * Passes the engine's create, enable and disable calls on to the service wrappers in a fixed
 * order. Each wrapper is held weakly and skipped when absent, so an object with only some of them
 * still works.
 */
#include "game/services/thirdparty/ThirdPartyGeneralManager.h"

#include "game/services/thirdparty/AdsManager.h"
#include "game/services/thirdparty/AppServicesManager.h"
#include "game/services/thirdparty/GameServicesManager.h"
#include "game/services/thirdparty/NativeReviewManager.h"
#include "game/services/thirdparty/PerformanceTunerManager.h"
#include "game/services/thirdparty/RemoteConfigManager.h"
#include "game/services/thirdparty/SocialActivationManager.h"

namespace Zentavo::ThirdParty {

namespace {

void SetUp(ThirdPartyManager* manager) {
    if (manager != nullptr) {
        manager->InitAwake();
    }
}

} // namespace

void ThirdPartyGeneralManager::Awake() {
    if (isInitDone) {
        return;
    }
    // Set before any wrapper runs, so a second or nested Awake returns without setting anything up
    // again.
    isInitDone = true;
    if (PerformanceTunerManager* tuner = anroidPerformanceTunerManager.get()) {
        // The routine is started on the tuner itself, in place of its InitAwake, which would start
        // the same routine.
        tuner->StartCoroutine(tuner->StartTuner());
    }
    SetUp(adsManager.get());
    SetUp(socialActivationManager.get());
    // Has to stay ahead of the app-services set-up, so that its subscription exists when the ready
    // event is raised.
    SetUp(remoteConfigManager.get());
    SetUp(appServicesManager.get());
    SetUp(gameServicesManager.get());
    SetUp(nativeReviewManager.get());
}

// Built anew on each call, so a wrapper destroyed between enable and disable is left out. The raw
// pointers are meant for immediate use, not for keeping.
std::vector<ThirdPartyManager*> ThirdPartyGeneralManager::EnableOrder() const {
    std::vector<ThirdPartyManager*> order;
    for (ThirdPartyManager* manager : std::initializer_list<ThirdPartyManager*>{
             anroidPerformanceTunerManager.get(), adsManager.get(), socialActivationManager.get(),
             remoteConfigManager.get(), appServicesManager.get(), gameServicesManager.get(),
             nativeReviewManager.get()}) {
        if (manager != nullptr) {
            order.push_back(manager);
        }
    }
    return order;
}

void ThirdPartyGeneralManager::OnEnable() {
    for (ThirdPartyManager* manager : EnableOrder()) {
        manager->OnEnableInit();
    }
}

void ThirdPartyGeneralManager::OnDisable() {
    // Disabling runs in the same order as enabling, not in reverse.
    for (ThirdPartyManager* manager : EnableOrder()) {
        manager->OnDisableInit();
    }
}

} // namespace Zentavo::ThirdParty
