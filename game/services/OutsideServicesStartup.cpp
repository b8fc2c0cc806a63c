/*
 * Builds the object that carries the service components and starts the backend login. The
 * process-wide parts come first (backend client, ads provider, season pass functions), because the
 * components and the login rely on them. The components are then added to an inactive object,
 * wired together, woken and initialised, with the account last.
 */
#include "game/services/OutsideServicesStartup.h"

#include "engine/backend/AdsProvider.h"
#include "engine/backend/NullAdsProvider.h"
#include "engine/backend/SimulatedAdsProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/OutsideServicesSetup.h"
#include "game/services/backend/CloudBackendManager.h"
#include "game/services/backend/CloudBackendRemoteDataSystem.h"
#include "game/services/backend/CloudBackendSaveLoadSystem.h"
#include "game/services/debug/DebugMenuOptions.h"
#include "game/services/thirdparty/AdsManager.h"
#include "game/services/thirdparty/AppServicesManager.h"
#include "game/services/thirdparty/GameServicesManager.h"
#include "game/services/thirdparty/NativeReviewManager.h"
#include "game/services/thirdparty/PerformanceTunerManager.h"
#include "game/services/thirdparty/RemoteConfigManager.h"
#include "game/services/thirdparty/SocialActivationManager.h"
#include "game/services/thirdparty/ThirdPartyGeneralManager.h"

namespace Zentavo::ThirdParty {

namespace {

// The season pass manager reaches the backend and the analytics only through these two functions.
// They capture nothing, so they can outlive this call and the services object.
void InstallSeasonPassServices() {
    Managers::SeasonPassManager::Services services;
    services.requestJSONData = [](std::string_view key, std::function<void(const std::string&)> callback,
                                  bool decode, std::function<void(const std::string&)> onError) {
        CloudBackendRemoteDataSystem::RequestJSONData(key, std::move(callback), decode, std::move(onError));
    };
    services.logSeasonPassData = [](const std::string& seasonId, bool isPremium) {
        // Looked up on each call, so an analytics manager may come or go in between; while there
        // is none, the data is dropped silently.
        if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
            analytics->LogSeasonPassData(seasonId, isPremium);
        }
    };
    Managers::SeasonPassManager::SetServices(std::move(services));
}

// Gives back a weak reference, so the general manager's fields do not keep a component alive.
template <class T> engine::WeakRef<T> Add(engine::GameObject& object) {
    return engine::WeakRef<T>(object.AddComponent<T>());
}

} // namespace

void OutsideServicesStartup::InstallAdsProvider() {
    if (engine::AdsProvider::Current() != nullptr) {
        return;
    }
#if defined(ZV_DEBUG_MENU)
    using Outcome = engine::SimulatedAdsProvider::Outcome;
    // The wanted outcome is read once, when the provider is made. The settings must be loaded
    // before this point, and a later change does not reach a provider that is already installed.
    const SimulatedAdOutcome wanted = OutsideServicesSetup::Settings().simulatedAd;
    const Outcome outcome = wanted == SimulatedAdOutcome::Skipped  ? Outcome::Skipped
                            : wanted == SimulatedAdOutcome::Failed ? Outcome::Failed
                                                                   : Outcome::Watched;
    engine::AdsProvider::SetCurrent(std::make_unique<engine::SimulatedAdsProvider>(outcome));
#else
    engine::AdsProvider::SetCurrent(std::make_unique<engine::NullAdsProvider>());
#endif
}

void OutsideServicesStartup::Start(engine::GameObject& globalObject) {
    // Must come before account->Init() below: with no client installed, that login could only
    // report a failure.
    OutsideServicesSetup::InstallBackend();
    InstallAdsProvider();
    InstallSeasonPassServices();
    engine::GameObject* object = engine::GameObject::Create(ObjectName, globalObject.transform());
    // Wired while inactive, so the general manager wakes with its references set.
    object->SetActive(false);
    auto* general = object->AddComponent<ThirdPartyGeneralManager>();
    general->adsManager = Add<AdsManager>(*object);
    general->socialActivationManager = Add<SocialActivationManager>(*object);
    general->appServicesManager = Add<AppServicesManager>(*object);
    general->remoteConfigManager = Add<RemoteConfigManager>(*object);
    general->gameServicesManager = Add<GameServicesManager>(*object);
    general->anroidPerformanceTunerManager = Add<PerformanceTunerManager>(*object);
    general->nativeReviewManager = Add<NativeReviewManager>(*object);
    // These two are not among the general manager's references, so they are kept in locals for the
    // Init calls below.
    auto* saveLoad = object->AddComponent<CloudBackendSaveLoadSystem>();
    auto* account = object->AddComponent<CloudBackendManager>();
    object->SetActive(true);
    // Both run after the object is active. The account goes last because its Init starts the
    // login, whose result is raised as an event, and the save front should be ready by then.
    saveLoad->Init();
    account->Init();
#if defined(ZV_DEBUG_MENU)
    Debugging::DebugMenuOptions::RegisterWithDebugMenu();
#endif
}

} // namespace Zentavo::ThirdParty
