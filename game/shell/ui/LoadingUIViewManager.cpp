/*
 * Starts a coroutine when the view is enabled and, one frame later, requests the scene named by
 * SecondSceneName, which is read only after the wait.
 */
#include "game/shell/ui/LoadingUIViewManager.h"

#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void LoadingUIViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    StartCoroutine(LoadSecondSceneAfterAFrame());
}

engine::Routine LoadingUIViewManager::LoadSecondSceneAfterAFrame() {
    co_await engine::NextFrame{1};
    EventManager::LoadScene(Common::GlobalVariablesHolder_SO::Instance().SecondSceneName, false, false);
}

} // namespace Zentavo::UI
