/*
 * Turns navigation requests into a loading popup, a node change or back-stack events for one
 * scene. Requests arrive through static events, the two event hubs and the scene's graph, all
 * connected in OnEnable and released in OnDisable. LoadSceneSate does the main work: it updates
 * the stack through events, then either activates a node here or hands the node over to the next
 * scene. The stack itself belongs to SceneStateManager, which learns of this controller one frame
 * after Start.
 */
#include "game/shell/ui/SceneStateController.h"

#include "engine/ui/NavigationGraphController.h"
#include "engine/ui/UIMessages.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/debug/PopUpNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/LoadingPopup.h"
#include "game/shell/ui/SceneStateManager.h"
#include "game/shell/ui/UIEventManager.h"

#include <memory>

namespace Zentavo::UI {

void SceneStateController::OnEnable() {
    engine::UIMessages::onGameEvent.Subscribe(this, &SceneStateController::OnGameEvent);
    engine::UIMessages::onButtonMessage.Subscribe(this, &SceneStateController::OnUIButtonMessage);
    EventManager::OnLoadScene.Subscribe(this, &SceneStateController::OnUILoadScene);
    Common::EventManager::OnLoadScene.Subscribe(this, &SceneStateController::OnCommonLoadScene);
    EventManager::OnGoToSceneState.Subscribe(this, &SceneStateController::LoadSceneSate);
    if (engine::NavigationGraphController* controller = graph()) {
        controller->sceneLoadRequested.Subscribe(this, &SceneStateController::OnCommonLoadScene);
    }
}

void SceneStateController::OnDisable() {
    engine::UIMessages::onGameEvent.Unsubscribe(this, &SceneStateController::OnGameEvent);
    engine::UIMessages::onButtonMessage.Unsubscribe(this, &SceneStateController::OnUIButtonMessage);
    EventManager::OnLoadScene.Unsubscribe(this, &SceneStateController::OnUILoadScene);
    Common::EventManager::OnLoadScene.Unsubscribe(this, &SceneStateController::OnCommonLoadScene);
    EventManager::OnGoToSceneState.Unsubscribe(this, &SceneStateController::LoadSceneSate);
    if (engine::NavigationGraphController* controller = graph()) {
        controller->sceneLoadRequested.Unsubscribe(this, &SceneStateController::OnCommonLoadScene);
    }
}

void SceneStateController::Start() {
    StartCoroutine(AnnounceAfterAFrame());
}

engine::Routine SceneStateController::AnnounceAfterAFrame() {
    // Until this raise SceneStateManager doesn't know this controller, so its moves can't reach
    // this scene yet.
    co_await engine::NextFrame{1};
    OnSceneLoaded.Raise(this);
}

// Opens the popup with the target scene's name as its data and loads nothing itself. The first
// scene of the run has its own popup name.
void SceneStateController::ShowLoadingPopup(const std::string& sceneName) {
    const bool firstScene = Common::GlobalVariablesHolder_SO::Instance().IsFirstScene();
    const std::string popupName(firstScene ? Helper::PopUpNameStrings::LoadingPopUpForFirstScene
                                           : Helper::PopUpNameStrings::LoadingPopUp);
    EventManager::OpenPopUp(popupName, std::any(LoadingPopup::LoadingPopupData{sceneName}));
}

void SceneStateController::OnUILoadScene(const std::string& sceneName, bool, bool) {
    ShowLoadingPopup(sceneName);
}

void SceneStateController::OnCommonLoadScene(const std::string& sceneName) {
    ShowLoadingPopup(sceneName);
}

void SceneStateController::OnUIButtonMessage(const engine::ButtonMessage& message) {
    if (message.buttonName == BackButtonName) {
        OnBack.Raise();
    }
}

void SceneStateController::OnGameEvent(const engine::GameEventMessage& message) {
    // SceneStateManager answers true while a back load is under way. With no answer at all,
    // value_or makes the event count as not blocked.
    if (IsBackBlocked.Raise().value_or(false)) {
        return;
    }
    if (message.eventName == Helper::GameEventNameStrings::OnLoadPreviousScene) {
        ShowLoadingPopup(previousSceneName);
    }
}

void SceneStateController::LoadSceneSate(const SceneState& state, bool returnToScene, bool returnToNode,
                                         bool clearStack) {
    // Clearing comes before the push below, so the state added by this call survives. With a stack
    // of A and B and a move from C, clearStack and returnToScene together leave just C.
    if (clearStack) {
        OnClearSceneStack.Raise();
    }
    const std::string currentScene = Common::GlobalVariablesHolder_SO::Instance().CurrentSceneName;
    engine::NavigationGraphController* controller = graph();
    if (returnToScene) {
        // Stays null when no node is wanted or none is active; the state pushed then names the
        // scene alone. The node is kept by id, so the stack holds no pointer into this scene's
        // graph.
        std::shared_ptr<NavGraphGraphNodeResolver> back;
        if (returnToNode && controller != nullptr && controller->activeNode() != nullptr) {
            back = std::make_shared<NavGraphResolveNodeByNode>(controller->activeNode()->id);
        }
        // The pushed state describes the place being left, but its returnOnBack comes from the
        // target: the state being opened decides whether Back may leave it for this one.
        OnAddCurrentStateToStack.Raise(SceneState(currentScene, back, state.returnOnBack));
    }
    if (currentScene != state.SceneName) {
        // The resolver can't be used until the other scene's graph exists, so it waits in a static
        // that outlives this controller. It must be set before the load is requested, and a null
        // one also replaces any earlier request.
        SceneStateManager::nextSceneResolver = state.ActiveNodeResolver;
        Common::EventManager::LoadScene(state.SceneName);
        return;
    }
    if (controller == nullptr || !state.ActiveNodeResolver) {
        return;
    }
    // A resolver that finds no node in this graph leaves the active node as it is.
    if (const auto* node = state.ActiveNodeResolver->ResolveNode(controller->graph)) {
        controller->SetActiveNode(node);
    }
}

// The events are static and outlive any scene. This drops the subscriptions of SceneStateManager
// too, which makes them only in its OnEnable.
void SceneStateController::ClearAllListeners() {
    IsBackBlocked.Clear();
    OnBack.Clear();
    OnSceneLoaded.Clear();
    OnAddCurrentStateToStack.Clear();
    OnClearSceneStack.Clear();
}

} // namespace Zentavo::UI
