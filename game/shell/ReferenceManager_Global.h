#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"

namespace Zentavo::Helper {
class CoroutineHelper;
}
namespace Zentavo::Managers {
class UnbiasedTimerManager;
class SeasonPassManager;
class ChallengesManager;
class SceneEngineEventManager;
class ActiveSceneController;
class ConsentManager;
class NotificationDevice;
} // namespace Zentavo::Managers
namespace Zentavo::StoreSystem {
class CurrencyTransactionManager;
}
namespace Zentavo::Common {
class FuelCurrencyController;
class PlayerLevelManager;
} // namespace Zentavo::Common
namespace Zentavo::CarSystem {
class PerformancePartsManager;
class CarUpgradeManager;
class CarCardManager;
} // namespace Zentavo::CarSystem

namespace Zentavo::Managers {

// The registry of the managers that live for the whole run. It sits on the persistent object
// with GlobalManager, which reaches every sub-manager through it; other code reaches it through
// Instance(). The managers are components of the same object.
class ReferenceManager_Global : public Common::ReferenceManager_Base {
public:
    static constexpr const char* AlreadyOnHierarchyError = "ReferenceManager_Global is already on hierarchy!";

    static ReferenceManager_Global* Instance() { return instance.get(); }

    void AwakeInit();
    // Reloads the whole game in place: the persistent objects are made again from storage and
    // the first scene is loaded alone. A reload already under way makes this do nothing.
    static void ReloadGame();

    engine::WeakRef<Helper::CoroutineHelper> coroutineHelper;
    engine::WeakRef<Managers::UnbiasedTimerManager> unbiasedTimerManager;
    engine::WeakRef<CarSystem::PerformancePartsManager> performancePartsManager;
    engine::WeakRef<CarSystem::CarUpgradeManager> carUpgradeManager;
    engine::WeakRef<CarSystem::CarCardManager> carCardManager;
    engine::WeakRef<Common::PlayerLevelManager> playerLevelManager;
    engine::WeakRef<StoreSystem::CurrencyTransactionManager> currencyTransactionManager;
    engine::WeakRef<Common::FuelCurrencyController> fuelCurrencyController;
    engine::WeakRef<Managers::SeasonPassManager> seasonPassManager;
    engine::WeakRef<Managers::ChallengesManager> challengesManager;
    engine::WeakRef<Managers::SceneEngineEventManager> sceneEngineEventManager;
    engine::WeakRef<Managers::ActiveSceneController> activeSceneController;
    engine::WeakRef<Managers::ConsentManager> consentManager;
    engine::WeakRef<Managers::NotificationDevice> notificationDevice;

private:
    static inline engine::WeakRef<ReferenceManager_Global> instance;
};

} // namespace Zentavo::Managers
