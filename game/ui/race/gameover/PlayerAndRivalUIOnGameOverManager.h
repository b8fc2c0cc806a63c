#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"
#include "game/ui/race/gameover/PlayerAndRivalLeftRightGameOver.h"

#include <vector>

namespace engine {
class LayoutGroup;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

class WinLoseUI_Base;

// The racers and the result of the game-over screen. With a rival to beat, the winner of the two is
// on the left and the loser on the right, their places and times going with them; without one, the
// player stands alone on the left. The photos are taken once, as the panels come up, then the
// camera and its texture are given back.
class PlayerAndRivalUIOnGameOverManager final : public ElementBase {
public:
    static constexpr float SingleRacerLeftPadding = -170.0f;

    PlayerAndRivalLeftRightGameOver leftRacer;
    PlayerAndRivalLeftRightGameOver rightRacer;
    std::vector<engine::WeakRef<WinLoseUI_Base>> winLoseUIList;
    engine::WeakRef<class GameOverCarSnapshotManager> carSnapshotManager;
    engine::WeakRef<engine::LayoutGroup> carImagesContainerHorizontalGroup;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    PlayerAndRivalUIOnGameOverManager() = default;
    PlayerAndRivalUIOnGameOverManager(const PlayerAndRivalUIOnGameOverManager&) = default;

    void OnEnableInit() override;
    void OnDisableInit() override;

    // Whether the player's panel is the left one (the player won, or raced alone).
    bool PlayerOnLeft() const { return playerOnLeft; }

private:
    void InitRacers();
    void InitResults();

    bool racersDone = false;
    bool playerOnLeft = true;
};

} // namespace Zentavo::UI
