#include "game/shell/GlobalManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/catalogue/garage/CarCardManager.h"
#include "game/catalogue/parts/PerformancePartsManager.h"
#include "game/catalogue/upgrades/CarUpgradeManager.h"
#include "game/foundation/assets/CoroutineHelper.h"
#include "game/foundation/save/SaveManager.h"
#include "game/foundation/time/OnlineTime.h"
#include "game/foundation/time/UnbiasedTimerManager.h"
#include "game/shell/ReferenceManager_Global.h"

namespace Zentavo::Managers {

void GlobalManager::Awake() {
    if (!referenceManager_Global) {
        referenceManager_Global = engine::WeakRef<ReferenceManager_Global>(gameObject()->GetComponent<ReferenceManager_Global>());
    }
    Init();
}

void GlobalManager::Init() {
    ReferenceManager_Global* references = referenceManager_Global.get();
    if (references == nullptr || isInitDone) {
        return;
    }
    isInitDone = true;
    references->AwakeInit();
    if (auto* coroutineHelper = references->coroutineHelper.get()) {
        coroutineHelper->InitAwake();
    }
    Common::OnlineTime::Instance().Init();
    SaveSystem::SaveManager::Instance().LoadAll();
    if (auto* timers = references->unbiasedTimerManager.get()) {
        timers->InitAwake();
    }
    if (auto* parts = references->performancePartsManager.get()) {
        parts->InitAwake();
    }
    if (auto* upgrades = references->carUpgradeManager.get()) {
        upgrades->InitAwake();
    }
    if (auto* cards = references->carCardManager.get()) {
        cards->InitAwake();
    }
}

void GlobalManager::OnEnable() {
    ReferenceManager_Global* references = referenceManager_Global.get();
    if (references == nullptr) {
        return;
    }
    if (auto* timers = references->unbiasedTimerManager.get()) {
        timers->OnEnableInit();
    }
    if (auto* upgrades = references->carUpgradeManager.get()) {
        upgrades->OnEnableInit();
    }
    if (auto* cards = references->carCardManager.get()) {
        cards->OnEnableInit();
    }
}

void GlobalManager::OnDisable() {
    ReferenceManager_Global* references = referenceManager_Global.get();
    if (references == nullptr) {
        return;
    }
    if (auto* timers = references->unbiasedTimerManager.get()) {
        timers->OnDisableInit();
    }
    if (auto* upgrades = references->carUpgradeManager.get()) {
        upgrades->OnDisableInit();
    }
    if (auto* cards = references->carCardManager.get()) {
        cards->OnDisableInit();
    }
}

void GlobalManager::Update() {
    if (ReferenceManager_Global* references = referenceManager_Global.get()) {
        if (auto* timers = references->unbiasedTimerManager.get()) {
            timers->UpdateInit(engine::Time::unscaledDeltaTime);
        }
    }
}

} // namespace Zentavo::Managers
