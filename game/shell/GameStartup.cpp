/*
 * Brings the game from nothing to its first loaded scene and writes waiting saves at the end. Boot
 * registers types and templates, loads translations, makes the start scene active, creates the
 * persistent objects and only then loads the scene. BuildGlobalManager is the template for the
 * main persistent object: it attaches the sub-managers, records them in the registry and adds the
 * driver that runs them.
 */
#include "game/shell/GameStartup.h"

#include "engine/assets/address/AddressCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/log/Debug.h"
#include "game/foundation/assets/CoroutineHelper.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeManager.h"
#include "game/economy/EconomyAssetTypes.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/challenges/ChallengesManager.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/currency/FuelCurrencyController.h"
#include "game/economy/season/PlayerLevelManager.h"
#include "game/economy/season/SeasonPassHolder_SO.h"
#include "game/foundation/save/RegisterAbstractSubTypeConverters.h"
#include "game/foundation/save/SaveAssetTypes.h"
#include "game/foundation/save/SaveableDatabaseRootOnly_Base.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/race/RaceAssetTypes.h"
#include "game/race/RacingSceneBuilder.h"
#include "game/services/ServicesAssetTypes.h"
#include "game/services/cloud/CloudSavePopupTemplates.h"
#include "game/shell/ActiveSceneController.h"
#include "engine/assets/Resources.h"
#include "game/shell/ConsentManager.h"
#include "game/shell/notifications/NotificationDevice.h"
#include "game/shell/notifications/NotificationInfo_SO.h"
#include "game/shell/GlobalManager.h"
#include "game/shell/OnGameLoadedPrefabInstantiater.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/SceneEngineEventManager.h"
#include "game/shell/scenes/ShellSceneBuilder.h"
#include "game/shell/consent/ConsentScreens.h"
#include "game/shell/scenes/CommonPopUpTemplates.h"
#include "game/shell/settings/SettingsScreens.h"
#include "game/shell/sound/MusicAndAmbiance_SO.h"
#include "game/tutorial/TutorialAssetTypes.h"
#include "game/ui/garage/GarageScreens.h"
#include "game/ui/garage/GarageCarsScreens.h"
#include "game/ui/garage/customization/CustomizationScreens.h"
#include "game/ui/garage/store/StoreScreens.h"
#include "game/ui/garage/unlock/CarUnlockScreens.h"
#include "game/ui/race/RaceMenuScreens.h"
#include "game/ui/race/hud/RaceHudScreens.h"

namespace Zentavo::Managers {

namespace {

// The persistent object of the global manager: the registry and its sub-managers first, the
// driver last, so its set-up finds them all.
void BuildGlobalManager(engine::GameObject& root) {
    // The registry gets weak references only; the components belong to the root object. A new
    // sub-manager needs a registry field set here and also a place in GlobalManager's set-up,
    // enable and disable lists, since attaching it does not make the driver call its lifecycle
    // steps.
    auto* references = root.AddComponent<ReferenceManager_Global>();
    references->sceneEngineEventManager =
        engine::WeakRef<SceneEngineEventManager>(root.AddComponent<SceneEngineEventManager>());
    references->activeSceneController =
        engine::WeakRef<ActiveSceneController>(root.AddComponent<ActiveSceneController>());
    references->consentManager = engine::WeakRef<ConsentManager>(root.AddComponent<ConsentManager>());
    auto* notifications = root.AddComponent<NotificationDevice>();
    // Both reminder assets are assigned before the driver is added, because GlobalManager::Init
    // calls CreateChannel and SetNotifications on this device. Their type is registered in
    // RegisterAll, which Boot runs before any template is built.
    notifications->dailyNotificationSO =
        engine::Resources::Load<NotificationInfo_SO>(NotificationInfo_SO::DailyResourceName);
    notifications->weeklyNotificationSO =
        engine::Resources::Load<NotificationInfo_SO>(NotificationInfo_SO::WeeklyResourceName);
    references->notificationDevice = engine::WeakRef<NotificationDevice>(notifications);
    references->coroutineHelper =
        engine::WeakRef<Helper::CoroutineHelper>(root.AddComponent<Helper::CoroutineHelper>());
    // Besides the usual lifecycle steps, this manager is ticked by GlobalManager::Update with
    // unscaled time, so its timers do not follow the game's time scale.
    references->unbiasedTimerManager =
        engine::WeakRef<UnbiasedTimerManager>(root.AddComponent<UnbiasedTimerManager>());
    references->performancePartsManager = engine::WeakRef<CarSystem::PerformancePartsManager>(
        root.AddComponent<CarSystem::PerformancePartsManager>());
    references->carUpgradeManager =
        engine::WeakRef<CarSystem::CarUpgradeManager>(root.AddComponent<CarSystem::CarUpgradeManager>());
    references->carCardManager =
        engine::WeakRef<CarSystem::CarCardManager>(root.AddComponent<CarSystem::CarCardManager>());
    // The order of these lines is not the set-up order. GlobalManager::Init sets up the currency
    // manager ahead of the timer, parts, upgrade and card managers attached above it.
    references->currencyTransactionManager = engine::WeakRef<StoreSystem::CurrencyTransactionManager>(
        root.AddComponent<StoreSystem::CurrencyTransactionManager>());
    references->playerLevelManager =
        engine::WeakRef<Common::PlayerLevelManager>(root.AddComponent<Common::PlayerLevelManager>());
    references->fuelCurrencyController =
        engine::WeakRef<Common::FuelCurrencyController>(root.AddComponent<Common::FuelCurrencyController>());
    // The challenges first: the season pass finds them on this object when it is set up.
    references->challengesManager =
        engine::WeakRef<Managers::ChallengesManager>(root.AddComponent<Managers::ChallengesManager>());
    auto* seasonPass = root.AddComponent<Managers::SeasonPassManager>();
    // The holder is assigned before the driver exists, since GlobalManager::Init sets up the
    // season pass and may hand it the bundled season data in the same call.
    seasonPass->SetSeasonPassHolder(
        engine::Resources::Load<StoreSystem::SeasonPassHolder_SO>("SeasonPassHolder_SO"));
    references->seasonPassManager = engine::WeakRef<Managers::SeasonPassManager>(seasonPass);
    auto* driver = root.AddComponent<GlobalManager>();
    // GlobalManager::Awake looks the registry up on its own object when this reference is still
    // empty, so set-up works whether it runs inside AddComponent or after this assignment.
    driver->referenceManager_Global = engine::WeakRef<ReferenceManager_Global>(references);
}

} // namespace

void GameStartup::RegisterAll() {
    // Pictures and music by address come from the content folder.
    engine::AddressCatalog::RegisterContentProviders();
    // Registration of converters and asset types comes before the templates and screens below, and
    // all of it before Boot creates objects that load such assets.
    RegisterAbstractSubTypeConverters::InitializeAll();
    SaveSystem::RegisterSaveAssetTypes();
    CarSystem::RegisterCatalogueAssetTypes();
    StoreSystem::RegisterEconomyAssetTypes();
    UI::Tutorial::RegisterTutorialAssetTypes();
    Analytics::RegisterServicesAssetTypes();
    InGameSystem::RegisterRaceAssetTypes();
    InGameSystem::RacingSceneBuilder::Register();
    engine::AssetTypes::Register<NotificationInfo_SO>("NotificationInfo_SO");
    engine::AssetTypes::Register<Common::MusicAndAmbiance_SO>(Common::MusicAndAmbiance_SO::ResourceName);
    engine::AssetTypes::Register<OnGameLoadedPrefabInstantiater>(
        OnGameLoadedPrefabInstantiater::ResourceName);
    // Passes the builder as a function without running it; the global manager comes into being
    // later, when Boot instantiates the start-up prefabs.
    OnGameLoadedPrefabInstantiater::RegisterTemplate("GlobalManager", BuildGlobalManager);
    OnGameLoadedPrefabInstantiater::RegisterTemplate(ShellSceneBuilder::UIFrameworkTemplate,
                                                     ShellSceneBuilder::BuildUIFramework);
    ShellSceneBuilder::Register();
    CommonPopUpTemplates::Register();
    UI::SettingsScreens::Register();
    UI::ConsentScreens::Register();
    UI::StoreScreens::Register();
    UI::CarUnlockScreens::Register();
    UI::CustomizationScreens::Register();
    UI::GarageScreens::Register();
    UI::GarageCarsScreens::Register();
    UI::RaceMenuScreens::Register();
    UI::RaceHudScreens::Register();
    ThirdParty::CloudSavePopupTemplates::Register();
}

void GameStartup::Boot(const std::string& startScene) {
    RegisterAll();
    // A broken translation file leaves its texts showing their keys; the game still plays.
    if (std::string problems; !engine::Localization::LoadContent(&problems)) {
        engine::Debug::LogWarning("Translations: " + problems);
    }
    // The game starts in its scene: the persistent objects are made with that scene active, before
    // its own objects are built, so the start-up sees where the game began.
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(startScene));
    // Has to follow RegisterAll, which supplies the templates. GlobalManager::Awake marks its
    // object DontDestroyOnLoad, so it survives the load on the next line.
    OnGameLoadedPrefabInstantiater::InstantiatePrefabs();
    // Loads the same name that was made active above; by now the managers are set up, so the
    // scene's own objects can rely on them.
    engine::SceneManager::LoadScene(startScene);
}

void GameStartup::Shutdown() {
    // Saves can be pending rather than written at once, so a quit that skips this call can lose
    // the latest changes.
    SaveSystem::SaveableDatabaseRootOnly_Base::FlushPendingSaves();
}

} // namespace Zentavo::Managers
