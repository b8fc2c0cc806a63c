#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace engine {
class Button;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// The game-over view: the racers, the result and the ways on (home, restart, next race). The race
// is counted as played once, however often the view is shown. Going home from a career race queues
// the boss's taunt for the main menu: the boss lost when the player won, and the other way round.
class GameOverUIView final : public ViewManagerBase {
public:
    static constexpr int BossTauntPriority = 90;

    engine::WeakRef<engine::Button> homeButton;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    GameOverUIView() = default;
    GameOverUIView(const GameOverUIView& other);

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void CheckForBossTauntPopup();
    bool HasBeatOpponentObjective() const { return hasBeatOpponentObjective; }

private:
    void OnHideFuelCurrencyNotEnoughPopup();

    bool hasBeatOpponentObjective = false;
    bool raceCounted = false;
};

} // namespace Zentavo::UI
