#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "game/foundation/common/AppEnums.h"

#include <string>

namespace Zentavo::UI {

// A button that takes the player to a view, in this scene or another: the view is the node of
// the target scene's navigation graph that answers the framework button (buttonCategory,
// buttonName). Engine-driven: it wires its click when the object is created.
class GoToViewButton final : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::Button> button;
    std::string buttonName;
    std::string buttonCategory;
    Common::SceneNames nextSceneName = Common::SceneNames::Main_Menu;
    // Come back to the current scene afterwards (ignored when already in the target scene).
    bool returnToScene = false;
    bool returnOnBack = false;

    void SetNextSceneName(Common::SceneNames sceneName) { nextSceneName = sceneName; }
    void SetButtonCategoryAndName(const std::string& category, const std::string& name);

    void Awake() override;
    void OnClick();
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
