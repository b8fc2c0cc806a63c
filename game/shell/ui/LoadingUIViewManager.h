#pragma once

#include "engine/core/Routine.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The loading view of the first scene: a frame after it shows, it asks for the scene the game
// goes on to (the main menu, or the scene a start elsewhere came from).
class LoadingUIViewManager final : public ViewManagerBase {
public:
    void OnEnableInit() override;

private:
    engine::Routine LoadSecondSceneAfterAFrame();
};

} // namespace Zentavo::UI
