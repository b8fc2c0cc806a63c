#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "engine/events/QueryEvent.h"
#include "game/shell/ui/SceneState.h"

#include <string>

namespace engine {
class NavigationGraphController;
struct ButtonMessage;
struct GameEventMessage;
} // namespace engine

namespace Zentavo::UI {

// The navigation of one scene: it sends every scene change of its scene through the loading
// popup (both hubs' LoadScene, the graph's scene-loading nodes, "OnLoadPreviousScene"), turns the
// "Back" button into the back stack's OnBack, goes to scene states (in this scene by activating a
// node, in another by loading it), and announces itself one frame after its scene starts, so the
// persistent SceneStateManager can finish the arrival. Engine-driven, one per scene.
class SceneStateController final : public engine::MonoBehaviour {
public:
    static constexpr const char* BackButtonName = "Back";
    static constexpr const char* DefaultPreviousSceneNode = "Default Previous Scene";

    static inline engine::QueryEvent<bool()> IsBackBlocked;
    static inline engine::Event<> OnBack;
    static inline engine::Event<SceneStateController*> OnSceneLoaded;
    static inline engine::Event<const SceneState&> OnAddCurrentStateToStack;
    static inline engine::Event<> OnClearSceneStack;

    engine::WeakRef<engine::NavigationGraphController> graphController;
    std::string previousSceneName;

    engine::NavigationGraphController* graph() const { return graphController.get(); }

    void ShowLoadingPopup(const std::string& sceneName);
    void SetPreviousSceneNameToNode(const std::string& sceneName) { previousSceneName = sceneName; }
    // Goes to state; see SceneStateManager for the stack.
    void LoadSceneSate(const SceneState& state, bool returnToScene, bool returnToNode, bool clearStack);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void ClearAllListeners();

private:
    engine::Routine AnnounceAfterAFrame();
    void OnGameEvent(const engine::GameEventMessage& message);
    void OnUIButtonMessage(const engine::ButtonMessage& message);
    void OnUILoadScene(const std::string& sceneName, bool returnCurrentSceneOnBack,
                       bool returnCurrentNodeOnBack);
    void OnCommonLoadScene(const std::string& sceneName);
};

} // namespace Zentavo::UI
