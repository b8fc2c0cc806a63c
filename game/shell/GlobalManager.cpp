#include "game/shell/GlobalManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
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
}

void GlobalManager::OnEnable() {
    if (ReferenceManager_Global* references = referenceManager_Global.get()) {
        if (auto* timers = references->unbiasedTimerManager.get()) {
            timers->OnEnableInit();
        }
    }
}

void GlobalManager::OnDisable() {
    if (ReferenceManager_Global* references = referenceManager_Global.get()) {
        if (auto* timers = references->unbiasedTimerManager.get()) {
            timers->OnDisableInit();
        }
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
