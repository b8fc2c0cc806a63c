#include "game/shell/GlobalManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/clock/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopNotifier.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeManager.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/currency/FuelCurrencyController.h"
#include "game/economy/season/PlayerLevelManager.h"
#include "game/foundation/assets/CoroutineHelper.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsEventSink.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/OutsideServicesStartup.h"
#include "game/services/backend/CloudBackendManager.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/shell/ActiveSceneController.h"
#include "game/shell/ConsentManager.h"
#include "game/shell/notifications/NotificationDevice.h"
#include "game/shell/settings/GameSettingsManager_Global.h"
#include "game/shell/sound/GeneralSoundAndMusicManager.h"
#include "game/shell/OnGameLoadedPrefabInstantiater.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/SceneEngineEventManager.h"
#include "game/shell/managers/CacheClearManager.h"
#include "game/shell/managers/CardResourceManager.h"
#include "game/shell/managers/FullScreenUIController.h"
#include "game/shell/managers/OnlyUIViewController.h"
#include "game/shell/managers/RemoteOperationManager.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace Zentavo::Managers {

namespace {

// Sub-managers that are missing from the registry are skipped, so a partial set-up (a test that
// builds only some of them) still runs the rest in order.
void ForEach(std::initializer_list<Interface::ISubManager*> managers,
             void (Interface::ISubManager::*step)()) {
    for (Interface::ISubManager* manager : managers) {
        if (manager != nullptr) {
            (manager->*step)();
        }
    }
}

std::string SceneNameOf(Common::SceneNames scene) {
    const auto& table = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto found = table.find(scene);
    return found != table.end() ? found->second.SceneName : std::string{};
}

// An approval whose record never reached the consent service is posted again.
void RetryConsentRecord(ConsentManager* consent) {
    const auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    if (consent != nullptr && variables.ConsentState == Common::ConsentState::Approved &&
        !variables.IsWrittenOnConsentService) {
        consent->PostData(true);
    }
}

// Until the game talks to its backend, the season list comes from the title data bundled with
// the content, handed to the season pass as the backend's answer would be.
void FeedBundledSeasonTitleData(SeasonPassManager* seasonPass) {
    if (seasonPass == nullptr || seasonPass->IsDataProcessed()) {
        return;
    }
    const std::string path = engine::Application::contentPath() + "/titledata/" +
                             std::string(SeasonPassManager::remoteDataString) + ".txt";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::Debug::LogWarning("No season title data at " + path + "; no season is current");
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    seasonPass->OnSeasonPassDataReceived(text.str());
}

// The global sub-managers that live on the global manager's own object, made on first use.
template <class T> T* OwnSubManager(engine::GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    T* manager = object->GetComponent<T>();
    return manager != nullptr ? manager : object->AddComponent<T>();
}

template <class T> T* FindSubManager(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The sound settings reach the mixer on the global manager's first frame.
engine::Routine StartSoundOnFirstFrame(engine::WeakRef<GeneralSoundAndMusicManager> sound) {
    co_await engine::NextFrame{1};
    if (GeneralSoundAndMusicManager* manager = sound.get()) {
        manager->StartInit();
    }
}

} // namespace

void GlobalManager::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!referenceManager_Global) {
        referenceManager_Global =
            engine::WeakRef<ReferenceManager_Global>(gameObject()->GetComponent<ReferenceManager_Global>());
    }
    Init();
}

void GlobalManager::Init() {
    ReferenceManager_Global* r = referenceManager_Global.get();
    if (r == nullptr || isInitDone) {
        return;
    }
    isInitDone = true;
    r->AwakeInit();
    ForEach({r->sceneEngineEventManager.get(), r->coroutineHelper.get(), r->activeSceneController.get()},
            &Interface::ISubManager::InitAwake);
    // The clock first, then the saved data, then every manager that reads saved values.
    Common::OnlineTime::Instance().Init();
    if (ConsentManager* consent = r->consentManager.get()) {
        consent->Init();
    }
    auto* analytics = gameObject()->GetComponent<Analytics::AnalyticsManager>();
    if (analytics == nullptr) {
        analytics = gameObject()->AddComponent<Analytics::AnalyticsManager>();
    }
    analytics->Init();
    SaveSystem::SaveManager::Instance().LoadAll();
    // The stored consent is known now: events raised so far are written or dropped.
    if (Analytics::AnalyticsEventSink* sink = analytics->Sink()) {
        sink->Flush();
    }
    RetryConsentRecord(r->consentManager.get());
    ForEach({r->currencyTransactionManager.get(), r->unbiasedTimerManager.get(),
             r->performancePartsManager.get(), r->carUpgradeManager.get(), r->carCardManager.get(),
             r->playerLevelManager.get()},
            &Interface::ISubManager::InitAwake);
    ForEach({OwnSubManager<FullScreenUIController>(gameObject()),
             OwnSubManager<OnlyUIViewController>(gameObject()),
             OwnSubManager<GameSettingsManager_Global>(gameObject()), r->fuelCurrencyController.get(),
             OwnSubManager<CardResourceManager>(gameObject()), r->seasonPassManager.get(),
             OwnSubManager<RemoteOperationManager>(gameObject()),
             OwnSubManager<GeneralSoundAndMusicManager>(gameObject()),
             OwnSubManager<CacheClearManager>(gameObject())},
            &Interface::ISubManager::InitAwake);
    // The season list comes with the backend's title data after the login; when the account is
    // already logged in (a reload in place) or cannot log in, the bundled title data stands in.
    ThirdParty::OutsideServicesStartup::Start(*gameObject());
    const auto* account = ThirdParty::CloudBackendManager::Instance();
    if (account == nullptr || account->IsPlayerLoggedInToCloudBackend()) {
        FeedBundledSeasonTitleData(r->seasonPassManager.get());
    } else {
        loginFailSubscription = InGameSystem::EventManager::OnCloudBackendLoginFail.SubscribeScoped(
            this, &GlobalManager::OnCloudBackendLoginFail);
    }
    SetFirstLoadedScene();
    DealWithIfNotFirstScene();
    if (NotificationDevice* notifications = r->notificationDevice.get()) {
        notifications->CreateChannel();
        notifications->SetNotifications();
    }
    StartCoroutine(StartSoundOnFirstFrame(engine::WeakRef<GeneralSoundAndMusicManager>(
        FindSubManager<GeneralSoundAndMusicManager>(gameObject()))));
}

void GlobalManager::OnCloudBackendLoginFail() {
    loginFailSubscription.Reset();
    if (ReferenceManager_Global* r = referenceManager_Global.get()) {
        FeedBundledSeasonTitleData(r->seasonPassManager.get());
    }
}

void GlobalManager::SetFirstLoadedScene() {
    isFirstLoadedSceneIsRaceScene = Common::GlobalVariablesHolder_SO::Instance().IsRaceScene;
}

void GlobalManager::DealWithIfNotFirstScene() {
    auto& variables = Common::GlobalVariablesHolder_SO::Instance();
    const std::string firstScene = SceneNameOf(Common::SceneNames::FirstScene);
    if (variables.CurrentSceneName == firstScene) {
        variables.SecondSceneName = SceneNameOf(Common::SceneNames::Main_Menu);
        return;
    }
    // The reload loads the first scene itself and sets the scene after it.
    if (OnGameLoadedPrefabInstantiater::IsReloading()) {
        return;
    }
    variables.SecondSceneName = variables.CurrentSceneName;
    StartCoroutine(LoadFirstSceneAfterTwoFrames(firstScene));
}

engine::Routine GlobalManager::LoadFirstSceneAfterTwoFrames(std::string firstScene) {
    co_await engine::NextFrame{2};
    Common::EventManager::LoadScene(firstScene);
}

std::vector<Interface::ISubManager*> GlobalManager::EnableOrder() const {
    const ReferenceManager_Global* r = referenceManager_Global.get();
    if (r == nullptr) {
        return {};
    }
    // The wallet's own step runs before fuel, which reads the saved wallet, and the player level
    // after both. The challenges table has no lifecycle of its own and is not told.
    return {r->sceneEngineEventManager.get(),
            r->activeSceneController.get(),
            r->unbiasedTimerManager.get(),
            r->carUpgradeManager.get(),
            r->carCardManager.get(),
            r->currencyTransactionManager.get(),
            r->fuelCurrencyController.get(),
            r->playerLevelManager.get(),
            FindSubManager<GameSettingsManager_Global>(gameObject()),
            FindSubManager<FullScreenUIController>(gameObject()),
            FindSubManager<OnlyUIViewController>(gameObject()),
            r->seasonPassManager.get(),
            FindSubManager<RemoteOperationManager>(gameObject()),
            FindSubManager<GeneralSoundAndMusicManager>(gameObject()),
            FindSubManager<CacheClearManager>(gameObject())};
}

std::vector<Interface::ISubManager*> GlobalManager::DisableOrder() const {
    const ReferenceManager_Global* r = referenceManager_Global.get();
    if (r == nullptr) {
        return {};
    }
    return {r->sceneEngineEventManager.get(),
            r->unbiasedTimerManager.get(),
            r->carUpgradeManager.get(),
            r->carCardManager.get(),
            r->currencyTransactionManager.get(),
            FindSubManager<FullScreenUIController>(gameObject()),
            FindSubManager<OnlyUIViewController>(gameObject()),
            r->activeSceneController.get(),
            r->fuelCurrencyController.get(),
            r->playerLevelManager.get(),
            FindSubManager<GameSettingsManager_Global>(gameObject()),
            r->seasonPassManager.get(),
            FindSubManager<RemoteOperationManager>(gameObject()),
            FindSubManager<GeneralSoundAndMusicManager>(gameObject()),
            FindSubManager<CacheClearManager>(gameObject())};
}

void GlobalManager::OnEnable() {
    for (Interface::ISubManager* manager : EnableOrder()) {
        if (manager != nullptr) {
            manager->OnEnableInit();
        }
    }
}

void GlobalManager::OnDisable() {
    for (Interface::ISubManager* manager : DisableOrder()) {
        if (manager != nullptr) {
            manager->OnDisableInit();
        }
    }
}

void GlobalManager::Update() {
    if (ReferenceManager_Global* r = referenceManager_Global.get()) {
        if (auto* timers = r->unbiasedTimerManager.get()) {
            timers->UpdateInit(engine::Time::unscaledDeltaTime);
        }
    }
    // Reminders that fall due while the game runs are shown on the desktop, checked once a second.
    notificationTimer += engine::Time::unscaledDeltaTime;
    if (notificationTimer >= NotificationCheckSeconds) {
        notificationTimer = 0.0f;
        engine::DesktopNotifier::ShowDue(engine::Clock::Current().NowUtc());
    }
}

} // namespace Zentavo::Managers
