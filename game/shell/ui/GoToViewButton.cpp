/*
 * Turns a click into a request for a scene state: OnClick looks up the target scene's name, wraps
 * the button's category and name in a node resolver and hands both to the UI event manager. Awake
 * must have run with button set for clicks to arrive.
 */
#include "game/shell/ui/GoToViewButton.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIEventManager.h"

#include <memory>

namespace Zentavo::UI {

void GoToViewButton::SetButtonCategoryAndName(const std::string& category, const std::string& name) {
    buttonCategory = category;
    buttonName = name;
}

void GoToViewButton::Awake() {
    if (engine::Button* own = button.get()) {
        own->onClick.Subscribe(this, &GoToViewButton::OnClick);
    }
}

void GoToViewButton::OnClick() {
    const auto& scenes = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto entry = scenes.find(nextSceneName);
    // A scene missing from the table ends the click here with a logged error, and no scene change
    // is requested.
    if (entry == scenes.end()) {
        engine::Debug::LogError("GoToViewButton " + gameObject()->name +
                                ": the scene table has no entry for " +
                                std::to_string(static_cast<int>(nextSceneName)));
        return;
    }
    const std::string& sceneName = entry->second.SceneName;
    const bool alreadyThere = Common::GlobalVariablesHolder_SO::Instance().IsCurrentScene(nextSceneName);
    // The resolver takes its own copies of the two strings, so changing this button later does not
    // alter a request already made.
    const SceneState state(sceneName,
                           std::make_shared<NavGraphResolveNodeByInputButton>(buttonCategory, buttonName),
                           returnOnBack);
    EventManager::GoToSceneState(state, returnToScene && !alreadyThere, true, false);
}

void GoToViewButton::RemapReferences(const engine::CloneMap& map) {
    map.Remap(button);
}

} // namespace Zentavo::UI
