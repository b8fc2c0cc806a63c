#include "game/shell/GlobalManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeManager.h"
#include "game/economy/currency/CurrencyTransactionManager.h"
#include "game/economy/challenges/ChallengesManager.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/currency/FuelCurrencyController.h"
#include "game/economy/season/PlayerLevelManager.h"
#include "game/foundation/assets/CoroutineHelper.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/shell/ReferenceManager_Global.h"

#include <initializer_list>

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

} // namespace

void GlobalManager::Awake() {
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
    ForEach({r->coroutineHelper.get()}, &Interface::ISubManager::InitAwake);
    // The clock first, then the saved data, then every manager that reads saved values.
    Common::OnlineTime::Instance().Init();
    SaveSystem::SaveManager::Instance().LoadAll();
    ForEach({r->currencyTransactionManager.get(), r->unbiasedTimerManager.get(),
             r->performancePartsManager.get(), r->carUpgradeManager.get(), r->carCardManager.get(),
             r->playerLevelManager.get(), r->fuelCurrencyController.get(), r->seasonPassManager.get(),
             r->challengesManager.get()},
            &Interface::ISubManager::InitAwake);
}

void GlobalManager::OnEnable() {
    if (ReferenceManager_Global* r = referenceManager_Global.get()) {
        ForEach({r->unbiasedTimerManager.get(), r->carUpgradeManager.get(), r->carCardManager.get(),
                 r->playerLevelManager.get(), r->currencyTransactionManager.get(),
                 r->fuelCurrencyController.get(), r->seasonPassManager.get(), r->challengesManager.get()},
                &Interface::ISubManager::OnEnableInit);
    }
}

void GlobalManager::OnDisable() {
    if (ReferenceManager_Global* r = referenceManager_Global.get()) {
        ForEach({r->unbiasedTimerManager.get(), r->carUpgradeManager.get(), r->carCardManager.get(),
                 r->playerLevelManager.get(), r->currencyTransactionManager.get(),
                 r->fuelCurrencyController.get(), r->seasonPassManager.get(), r->challengesManager.get()},
                &Interface::ISubManager::OnDisableInit);
    }
}

void GlobalManager::Update() {
    if (ReferenceManager_Global* r = referenceManager_Global.get()) {
        if (auto* timers = r->unbiasedTimerManager.get()) {
            timers->UpdateInit(engine::Time::unscaledDeltaTime);
        }
    }
}

} // namespace Zentavo::Managers
