#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/shell/ui/SceneState.h"

#include <memory>
#include <vector>

namespace Zentavo::UI {

class SceneStateController;

// The back stack of scene states, kept across scene changes (a persistent object). When a scene's
// controller announces itself: the node asked for by the go-to that loaded the scene is
// activated, or else the top state of the stack is popped and gone to; the controller's previous
// scene becomes the top state's scene (or the scene of the graph's "Default Previous Scene" node).
// Back pops a state that allows it; while a back load is under way "OnLoadPreviousScene" is
// ignored. A back that stays in the same scene ends at once.
class SceneStateManager final : public engine::MonoBehaviour {
public:
    static inline std::shared_ptr<NavGraphGraphNodeResolver> nextSceneResolver;

    const std::vector<SceneState>& sceneStateStack() const { return stack; }
    bool currentOnBack() const { return onBack; }
    SceneStateController* activeSceneStateController() const { return activeController.get(); }

    void OnEnable() override;
    void OnDisable() override;

    void ClearCache() { stack.clear(); }

private:
    bool IsBackBlocked() const { return onBack; }
    void OnSceneLoaded(SceneStateController* controller);
    void OnAddCurrentStateToStack(const SceneState& state) { stack.push_back(state); }
    void OnBack();
    void OnClearSceneStack() { stack.clear(); }
    void OnReturnPreviousScene();
    // Goes to the state on the current controller; true when that loads another scene.
    bool GoTo(const SceneState& state);
    void SetPreviousSceneName(SceneStateController& controller) const;

    std::vector<SceneState> stack;
    engine::WeakRef<SceneStateController> activeController;
    bool onBack = false;
};

} // namespace Zentavo::UI
