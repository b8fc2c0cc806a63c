#pragma once

#include "game/shell/ui/NavGraphGraphNodeResolver.h"

#include <memory>
#include <string>

namespace Zentavo::UI {

// A place to navigate to: a scene, the node of its navigation graph to show there, and whether
// the back button may return to it.
struct SceneState {
    std::string SceneName;
    std::shared_ptr<NavGraphGraphNodeResolver> ActiveNodeResolver;
    bool returnOnBack = false;

    SceneState(std::string sceneName, std::shared_ptr<NavGraphGraphNodeResolver> activeNodeResolver,
               bool returnOnBackValue)
        : SceneName(std::move(sceneName)), ActiveNodeResolver(std::move(activeNodeResolver)),
          returnOnBack(returnOnBackValue) {}
};

} // namespace Zentavo::UI
