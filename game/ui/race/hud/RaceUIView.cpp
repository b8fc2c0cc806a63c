/*
 * Runs the race HUD from first init to the game-over view. FirstInit picks the element group that
 * matches the race type, and enable, disable and the late update are then passed on to that group.
 * Race events show the canvases, switch off the pause button and start the reward hand-out. The
 * game-over view is requested at once if no popup was queued, otherwise by the hide event that
 * brings the pending count to zero.
 */
#include "game/ui/race/hud/RaceUIView.h"

#include "engine/core/Behaviour.h"
#include "engine/random/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIMessages.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/economy/store/PotentialReward.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/ui/rewards/UIRewardHandlerHelper.h"

#include <stdexcept>
#include <string>

namespace Zentavo::UI {

namespace {

using RaceEvents = InGameSystem::Events::EventManager;

// Alpha, interaction and raycast blocking change together, so a canvas that can't be seen doesn't
// take input or block what lies behind it.
void SetCanvas(const engine::WeakRef<engine::CanvasGroup>& canvas, bool shown) {
    if (engine::CanvasGroup* alive = canvas.get()) {
        alive->SetAlpha(shown ? 1.0f : 0.0f);
        alive->SetInteractable(shown);
        alive->SetBlocksRaycasts(shown);
    }
}

} // namespace

RaceUIView::RaceUIView() {
    // Each group compares this type with the active one in its FirstInit, so the types have to be
    // set before then.
    streetUIElements.raceType = Common::RaceType::STREET;
    driftUIElements.raceType = Common::RaceType::DRIFT;
    dragUIElements.raceType = Common::RaceType::DRAG;
}

// A copy is a new view: its wiring is copied, its race state is not.
RaceUIView::RaceUIView(const RaceUIView& other)
    : ViewManagerBase(other), streetUIElements(other.streetUIElements),
      driftUIElements(other.driftUIElements), dragUIElements(other.dragUIElements),
      dynamicCanvas(other.dynamicCanvas), staticCanvas(other.staticCanvas), pauseButton(other.pauseButton),
      activeRaceVariablesHolder(other.activeRaceVariablesHolder) {}

void RaceUIView::FirstInit() {
    ViewManagerBase::FirstInit();
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    if (activeRaceVariablesHolder != nullptr) {
        // Points into the holder rather than copying the flag, so LateUpdateInit sees later
        // changes; the variable must therefore outlive its use here. Without a holder it stays
        // null, which counts as not started.
        isGameOverSequenceStarted = &activeRaceVariablesHolder->IsGameOverSequenceStarted();
    }
    // With no holder or no race, the HUD falls back to the street group.
    const Common::RaceType raceType = race != nullptr ? race->RaceType() : Common::RaceType::STREET;
    // All three groups are called, because the ones that don't match use this call to switch their
    // elements off.
    streetUIElements.FirstInit(raceType);
    driftUIElements.FirstInit(raceType);
    dragUIElements.FirstInit(raceType);
    switch (raceType) {
    case Common::RaceType::STREET:
        activeRaceTypeUIElements = &streetUIElements;
        break;
    case Common::RaceType::DRAG:
        activeRaceTypeUIElements = &dragUIElements;
        break;
    case Common::RaceType::DRIFT:
        activeRaceTypeUIElements = &driftUIElements;
        break;
    default:
        throw std::out_of_range("RaceUIView: race type " + std::to_string(static_cast<int>(raceType)));
    }
    // Set after the switch, so an unknown race type throws before it is passed on.
    RaceEvents::SetRaceType(raceType);
    SetCanvas(dynamicCanvas, false);
    SetCanvas(staticCanvas, false);
}

void RaceUIView::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    RaceEvents::OnStartGameOverUISequence.Subscribe(this,
                                                    &RaceUIView::EventManager_OnStartGameOverUISequence);
    RaceEvents::OnRaceStarted.Subscribe(this, &RaceUIView::EventManager_OnRaceStarted);
    RaceEvents::OnRaceEnd.Subscribe(this, &RaceUIView::EventManager_OnRaceEnd);
    // The group is chosen in FirstInit; enabling the view before that would reach no elements.
    if (activeRaceTypeUIElements != nullptr) {
        activeRaceTypeUIElements->OnEnableInit();
    }
}

void RaceUIView::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    RaceEvents::OnStartGameOverUISequence.Unsubscribe(this,
                                                      &RaceUIView::EventManager_OnStartGameOverUISequence);
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RaceUIView::EventManager_OnRaceStarted);
    RaceEvents::OnRaceEnd.Unsubscribe(this, &RaceUIView::EventManager_OnRaceEnd);
    if (activeRaceTypeUIElements != nullptr) {
        activeRaceTypeUIElements->OnDisableInit();
    }
}

void RaceUIView::LateUpdateInit(float deltaTime) {
    // Checked on every late update, so the readouts stop changing once the sequence has begun.
    if (isGameOverSequenceStarted != nullptr && isGameOverSequenceStarted->Value) {
        return;
    }
    if (activeRaceTypeUIElements != nullptr) {
        activeRaceTypeUIElements->UpdateInit(deltaTime);
    }
}

void RaceUIView::EventManager_OnRaceStarted() {
    SetCanvas(dynamicCanvas, true);
    SetCanvas(staticCanvas, true);
    // The handler acts once per enable, since OnEnableInit subscribes it again.
    RaceEvents::OnRaceStarted.Unsubscribe(this, &RaceUIView::EventManager_OnRaceStarted);
}

void RaceUIView::EventManager_OnRaceEnd() {
    if (engine::Behaviour* button = pauseButton.get()) {
        button->SetEnabled(false);
    }
}

void RaceUIView::EventManager_OnStartGameOverUISequence() {
    // Once per race, whatever raises the sequence again.
    if (gameOverSequenceHandled) {
        return;
    }
    // Set before the rewards are given, so an event raised again during the hand-out returns early
    // and can't give them twice.
    gameOverSequenceHandled = true;
    pendingRewardPopups = GiveRewards();
    // With nothing queued, no popup would be there to raise the hide event, so the view is
    // requested directly.
    if (pendingRewardPopups <= 0) {
        ShowGameOverView();
        return;
    }
    rewardPopupsHidden =
        EventManager::OnHidePackRewardsPopup.SubscribeScoped([this] { OnRewardPopupHidden(); });
}

int RaceUIView::GiveRewards() {
    const CarSystem::Race_SO_Base* race =
        activeRaceVariablesHolder != nullptr ? activeRaceVariablesHolder->RaceSo() : nullptr;
    if (race == nullptr || !race->IsAllObjectivesSuccess()) {
        return 0;
    }
    int queued = 0;
    for (const Common::PotentialReward& entry : race->rewards) {
        // A whole number in [0, 100): a chance of 100 is always given, 0 never.
        const int draw = engine::Random::Range(0, 100);
        // With a probability of 25, draws 0 to 24 pass and 25 to 99 fail. The giving call stands
        // last because it has an effect: it runs just for a winning draw with a reward set. An
        // entry counts as queued when that call returns true.
        if (static_cast<float>(draw) < entry.Probability() && entry.Reward() != nullptr &&
            UIRewardHandlerHelper::GiveAndShowReward(*entry.Reward())) {
            ++queued;
        }
    }
    return queued;
}

void RaceUIView::OnRewardPopupHidden() {
    // With two popups queued, the first hide leaves 1 and returns; the second reaches 0 and goes
    // on to the game-over view.
    if (--pendingRewardPopups > 0) {
        return;
    }
    // Dropping the subscription keeps popups hidden later from lowering the count again and
    // requesting the view a second time.
    rewardPopupsHidden = {};
    ShowGameOverView();
}

void RaceUIView::ShowGameOverView() {
    engine::UIMessages::SendGameEvent(std::string(Helper::GameEventNameStrings::OnShowGameOverView));
}

} // namespace Zentavo::UI
