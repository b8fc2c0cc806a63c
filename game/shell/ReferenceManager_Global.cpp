/*
 * Publishes the registry instance and starts a reload by handing the reload routine to a freshly
 * made runner object.
 */
#include "game/shell/ReferenceManager_Global.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/assets/CoroutineHelper.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/shell/OnGameLoadedPrefabInstantiater.h"

namespace Zentavo::Managers {

void ReferenceManager_Global::AwakeInit() {
    PublishInstance(instance, *this, AlreadyOnHierarchyError);
}

} // namespace Zentavo::Managers

namespace Zentavo::Managers {

void ReferenceManager_Global::ReloadGame() {
    if (OnGameLoadedPrefabInstantiater::IsReloading()) {
        return;
    }
    // Listeners such as SceneEngineEventManager run their tear-down here, before the routine
    // unloads scenes and destroys objects.
    Common::EventManager::ReloadGameStarted();
    // A separate object, because the reload destroys the persistent one this registry sits on.
    engine::GameObject* runner = engine::GameObject::Create("ReloadRunner");
    engine::Object::DontDestroyOnLoad(runner);
    auto* helper = runner->AddComponent<Helper::CoroutineHelper>();
    helper->StartCoroutine(OnGameLoadedPrefabInstantiater::ReloadAllPrefabs(runner));
}

} // namespace Zentavo::Managers
