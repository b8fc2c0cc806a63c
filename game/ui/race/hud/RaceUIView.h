#pragma once

#include "engine/core/WeakRef.h"
#include "engine/events/Event.h"
#include "game/shell/ui/ViewManagerBase.h"
#include "game/ui/race/hud/RaceTypeRelatedUIElements.h"

namespace engine {
class Behaviour;
class CanvasGroup;
} // namespace engine

namespace Zentavo::Common {
class BoolVariable;
}

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// The race HUD view: one group of elements per race type, of which only the race's own is set up.
//
// Rules of use:
//   - the canvases stay off until the race starts; the pause button is switched off at the race end;
//   - the group's per-frame elements are ticked after all other per-frame work, until the game-over
//     sequence starts;
//   - at the start of the game-over UI sequence the race's card rewards are handed out (only for a
//     won race), and the game-over view is asked for once every reward popup has been hidden. A
//     popup counts as hidden when it is closed any way at all, so no popup can hold the screens up.
class RaceUIView final : public ViewManagerBase, public Interface::ILateUpdateInit {
public:
    RaceTypeRelatedUIElements streetUIElements;
    RaceTypeRelatedUIElements driftUIElements;
    RaceTypeRelatedUIElements dragUIElements;
    // The HUD's two layers (the race's readouts, the controls), hidden until the start.
    engine::WeakRef<engine::CanvasGroup> dynamicCanvas;
    engine::WeakRef<engine::CanvasGroup> staticCanvas;
    engine::WeakRef<engine::Behaviour> pauseButton;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    RaceUIView();
    RaceUIView(const RaceUIView& other);

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void LateUpdateInit(float deltaTime) override;

    // The number of reward popups still to be hidden before the game-over view opens.
    int PendingRewardPopups() const { return pendingRewardPopups; }

    void EventManager_OnRaceStarted();
    void EventManager_OnRaceEnd();
    void EventManager_OnStartGameOverUISequence();

private:
    int GiveRewards();
    void OnRewardPopupHidden();
    void ShowGameOverView();

    RaceTypeRelatedUIElements* activeRaceTypeUIElements = nullptr;
    Common::BoolVariable* isGameOverSequenceStarted = nullptr;
    int pendingRewardPopups = 0;
    bool gameOverSequenceHandled = false;
    engine::ScopedSubscription rewardPopupsHidden;
};

} // namespace Zentavo::UI
