#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace engine {
class GameObject;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// The finish-line banner behind the game-over screen: the win or the lose banner, with the win
// fanfare after a win.
class FinishLine3DUIView final : public ViewManagerBase {
public:
    engine::WeakRef<engine::GameObject> gameOver3dWin;
    engine::WeakRef<engine::GameObject> gameOver3dLose;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    FinishLine3DUIView() = default;
    FinishLine3DUIView(const FinishLine3DUIView&) = default;

    void OnEnableInit() override;

    // Plays the banner's appearance again from its start.
    void RestartAnimator();
    bool ShowsWin() const { return showsWin; }

private:
    engine::WeakRef<engine::GameObject> _current3D;
    bool showsWin = false;
};

} // namespace Zentavo::UI
