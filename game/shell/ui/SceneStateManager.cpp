/*
 * Keeps the back stack and carries it from one scene to the next. Controllers push and clear
 * states through static events, while this class pops them and sends the move back through GoTo to
 * the controller that announced itself last. OnSceneLoaded completes an arrival: it ends a running
 * back, picks the node to show and then names the previous scene. Each pop copies the state first,
 * because pop_back destroys the stored one.
 */
#include "game/shell/ui/SceneStateManager.h"

#include "engine/ui/NavigationGraphController.h"
#include "game/foundation/events/CommonEventManager.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/SceneStateController.h"

namespace Zentavo::UI {

void SceneStateManager::OnEnable() {
    SceneStateController::OnSceneLoaded.Subscribe(this, &SceneStateManager::OnSceneLoaded);
    SceneStateController::OnAddCurrentStateToStack.Subscribe(this,
                                                             &SceneStateManager::OnAddCurrentStateToStack);
    SceneStateController::OnBack.Subscribe(this, &SceneStateManager::OnBack);
    SceneStateController::OnClearSceneStack.Subscribe(this, &SceneStateManager::OnClearSceneStack);
    SceneStateController::IsBackBlocked.Subscribe(this, &SceneStateManager::IsBackBlocked);
    Common::EventManager::OnReturnPreviousScene.Subscribe(this, &SceneStateManager::OnReturnPreviousScene);
}

void SceneStateManager::OnDisable() {
    SceneStateController::OnSceneLoaded.Unsubscribe(this, &SceneStateManager::OnSceneLoaded);
    SceneStateController::OnAddCurrentStateToStack.Unsubscribe(this,
                                                               &SceneStateManager::OnAddCurrentStateToStack);
    SceneStateController::OnBack.Unsubscribe(this, &SceneStateManager::OnBack);
    SceneStateController::OnClearSceneStack.Unsubscribe(this, &SceneStateManager::OnClearSceneStack);
    SceneStateController::IsBackBlocked.Unsubscribe(this, &SceneStateManager::IsBackBlocked);
    Common::EventManager::OnReturnPreviousScene.Unsubscribe(this, &SceneStateManager::OnReturnPreviousScene);
}

bool SceneStateManager::GoTo(const SceneState& state) {
    SceneStateController* controller = activeController.get();
    if (controller == nullptr) {
        return false;
    }
    // Compared before the move, so the answer refers to the scene the move started from.
    const bool otherScene = Common::GlobalVariablesHolder_SO::Instance().CurrentSceneName != state.SceneName;
    // With all three flags false the move neither pushes the scene being left nor clears the
    // stack; otherwise going back would add a new state each time.
    controller->LoadSceneSate(state, false, false, false);
    return otherScene;
}

void SceneStateManager::OnSceneLoaded(SceneStateController* controller) {
    activeController = engine::WeakRef<SceneStateController>(controller);
    // An arrival ends whatever back caused it, so OnLoadPreviousScene works again in the new
    // scene.
    onBack = false;
    if (nextSceneResolver) {
        const SceneState arrival(Common::GlobalVariablesHolder_SO::Instance().CurrentSceneName,
                                 nextSceneResolver, false);
        // The local state holds its own share of the resolver, so the static can be emptied first;
        // left set, it would be applied again at the next arrival.
        nextSceneResolver.reset();
        GoTo(arrival);
    } else if (!stack.empty()) {
        const SceneState top = stack.back();
        stack.pop_back();
        GoTo(top);
    }
    if (controller != nullptr) {
        // Runs after the pop, so the name is that of the state below. With a stack of A and B,
        // arriving in B without a waiting resolver pops B and names A.
        SetPreviousSceneName(*controller);
    }
}

// If the stack is empty and the graph has no scene-loading default node, the controller keeps the
// name it already had.
void SceneStateManager::SetPreviousSceneName(SceneStateController& controller) const {
    if (!stack.empty()) {
        controller.previousSceneName = stack.back().SceneName;
        return;
    }
    const engine::NavigationGraphController* graph = controller.graph();
    if (graph == nullptr) {
        return;
    }
    const auto* node = graph->graph.FindNode(SceneStateController::DefaultPreviousSceneNode);
    if (node != nullptr && node->kind == engine::NavigationGraph::Node::Kind::SceneLoad) {
        controller.previousSceneName = node->sceneName;
    }
}

void SceneStateManager::OnBack() {
    // Only the top state is asked. If it forbids Back nothing is popped, even when a state below
    // would allow it.
    if (stack.empty() || !stack.back().returnOnBack) {
        return;
    }
    const SceneState top = stack.back();
    stack.pop_back();
    // Set before the move, so that requests for the previous scene are already blocked while the
    // load is being started.
    onBack = true;
    // Without a load no controller announces itself, so the back ends here.
    if (!GoTo(top)) {
        onBack = false;
    }
}

// Unlike OnBack, this ignores returnOnBack and doesn't block OnLoadPreviousScene during the load.
void SceneStateManager::OnReturnPreviousScene() {
    if (stack.empty()) {
        return;
    }
    const SceneState top = stack.back();
    stack.pop_back();
    GoTo(top);
}

} // namespace Zentavo::UI
