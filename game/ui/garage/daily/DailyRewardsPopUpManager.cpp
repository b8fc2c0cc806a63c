/*
 * Runs the daily-rewards calendar around two pieces of saved state, the last claimed day and the
 * cool-down timer. FirstInit builds the day widgets, collects their slots and hooks up the timer;
 * TimerStatus and SlotStatus then bring buttons and highlight in line with that state. Claim moves
 * the state on and starts a new timer, and OnTimerFinished clears it, each followed by TimerStatus
 * and a save. While the popup is open some main-menu flags are switched off, and OnDisableInit
 * switches them on again.
 */
#include "game/ui/garage/daily/DailyRewardsPopUpManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/store/DailyRewardsHolder_SO.h"
#include "game/foundation/time/UnbiasedTimerController.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/foundation/variables/MainMenuVariables_SO.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"
#include "game/ui/garage/daily/DailyRewardsSlot.h"
#include "game/ui/rewards/UIRewardHandlerHelper.h"

namespace Zentavo::UI {

// Defined here, where UnbiasedTimerController is a complete type; the header just forward-declares
// it, and the unique_ptr needs the full type to delete it.
DailyRewardsPopUpManager::DailyRewardsPopUpManager() = default;
DailyRewardsPopUpManager::~DailyRewardsPopUpManager() = default;

// Uses the state handed over with the popup, or the global one when no data or a null pointer came
// with it, so callers never get null.
Common::DailyRewardsPopUpData* DailyRewardsPopUpManager::State() const {
    Common::DailyRewardsPopUpData* const* saved = Data();
    return saved != nullptr && *saved != nullptr
               ? *saved
               : &Common::GlobalVariablesHolder_SO::Instance().DailyRewardsPopUpData;
}

bool DailyRewardsPopUpManager::Running() const {
    return unbiasedTimerController != nullptr && unbiasedTimerController->HasTimer();
}

void DailyRewardsPopUpManager::FirstInit() {
    PopUpBaseWithData::FirstInit();
    Common::DailyRewardsPopUpData* state = State();
    engine::Transform* parent = spawnTransform.get();
    if (dailyRewardsHolderSo != nullptr && parent != nullptr && dayWidgets) {
        const auto& rewards = dailyRewardsHolderSo->Rewards();
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            // lastClaimedDay is a zero-based index, with -1 for none. At 2, days 0 to 2 become
            // placeholders and day 3 is the next reward; at -1 no day counts as claimed.
            dayWidgets(rewards[i].get(), static_cast<int>(i) <= state->lastClaimedDay, parent);
        }
    }
    rewardSlots.clear();
    if (parent != nullptr) {
        for (DailyRewardsSlot* slot : parent->gameObject()->GetComponentsInChildren<DailyRewardsSlot>(true)) {
            // The index is the number of slots collected so far, so it equals the slot's place in
            // rewardSlots. The label counts from one: index 0 reads "1".
            const int index = static_cast<int>(rewardSlots.size());
            slot->index = index;
            if (engine::Text* day = slot->dayCount.get()) {
                day->SetText(std::to_string(index + 1));
            }
            rewardSlots.emplace_back(slot);
        }
    }
    unbiasedTimerController = std::make_unique<Common::UnbiasedTimerController>(
        [this](Common::UnbiasedTimerObject& timer) { return OnTimerFinished(timer); });
    unbiasedTimerController->SetTimer(state->dailyRewardsTimer, false);
    if (UnbiasedTimerNewUI* timer = unbiasedTimerUI.get()) {
        timer->SetUnbiasedTimerObject(state->dailyRewardsTimer);
    }
    TimerStatus();
}

// Has to run after a change of the timer, as it reads Running. During the cool-down the claim
// button is off and the back button is shown; otherwise it is the other way round, which leaves
// claiming as the way out.
void DailyRewardsPopUpManager::TimerStatus() {
    const bool running = Running();
    if (engine::Button* claim = claimButton.get()) {
        claim->SetInteractable(!running);
    }
    if (engine::Button* back = backButton.get()) {
        back->gameObject()->SetActive(running);
    }
    if (!running) {
        _claimButtonNameForAnalytics = "app_open_claim";
    }
    SlotStatus();
}

void DailyRewardsPopUpManager::SlotStatus() {
    // The day after the last claimed one is next, so -1 gives slot 0. Outside the collected slots
    // nothing is highlighted.
    const int next = State()->lastClaimedDay + 1;
    if (next < 0 || next >= static_cast<int>(rewardSlots.size())) {
        return;
    }
    DailyRewardsSlot* slot = rewardSlots[static_cast<std::size_t>(next)].get();
    if (slot == nullptr) {
        return;
    }
    if (engine::RectTransform* highlight = selectedDay.get()) {
        highlight->transform()->SetPosition(slot->transform()->position());
    }
    if (auto* button = slot->GetComponent<engine::Button>()) {
        const bool running = Running();
        button->SetInteractable(!running);
        if (!running) {
            // SlotStatus runs several times, from FirstInit, OnEnableInit and after timer changes.
            // Without clearing first, handlers would pile up and one tap would call Claim more
            // than once.
            button->onClick.Clear();
            button->onClick.Subscribe(this, &DailyRewardsPopUpManager::Claim);
        }
    }
}

void DailyRewardsPopUpManager::OnEnableInit() {
    PopUpBaseWithData::OnEnableInit();
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    // Repeated after the layout pass, because the highlight copies the slot's position and the
    // layout may have moved the slots.
    SlotStatus();
    if (UnbiasedTimerNewUI* timer = unbiasedTimerUI.get()) {
        timer->OnEnableInit();
    }
    unbiasedTimerController->OnEnableInit();
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(HideCarInfoAtEndOfFrame());
        StartCoroutine(PauseGarageAfterAWhile());
    }
}

engine::Routine DailyRewardsPopUpManager::HideCarInfoAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    EventManager::MainMenuViewCarInfoUICanvasControlWhenDailyRewardPoppedUp(false);
}

engine::Routine DailyRewardsPopUpManager::PauseGarageAfterAWhile() {
    // Waits half a second of real time, so a changed time scale does not stretch the delay.
    co_await engine::WaitForSecondsRealtime{0.5f};
    SetMainMenuFlags(false);
}

void DailyRewardsPopUpManager::OnDisableInit() {
    PopUpBaseWithData::OnDisableInit();
    // Must come before the flags are restored: if the popup closes within the half second, a
    // routine still waiting would otherwise switch them off again afterwards.
    StopAllCoroutines();
    if (UnbiasedTimerNewUI* timer = unbiasedTimerUI.get(); timer != nullptr && timer->Enabled()) {
        timer->OnDisableInit();
    }
    if (unbiasedTimerController) {
        unbiasedTimerController->OnDisableInit();
    }
    SetMainMenuFlags(true);
    EventManager::MainMenuViewCarInfoUICanvasControlWhenDailyRewardPoppedUp(true);
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::daily_reward, "back");
    }
}

void DailyRewardsPopUpManager::UpdateInit(float deltaTime) {
    if (UnbiasedTimerNewUI* timer = unbiasedTimerUI.get(); timer != nullptr && timer->Enabled()) {
        timer->UpdateInit(deltaTime);
    }
}

void DailyRewardsPopUpManager::Claim() {
    // The popup closes over a few frames; a tap in between, or any tap during the cool-down, gives
    // nothing.
    if (Running() || !Enabled() || dailyRewardsHolderSo == nullptr) {
        return;
    }
    const auto& rewards = dailyRewardsHolderSo->Rewards();
    Common::DailyRewardsPopUpData* state = State();
    const int day = state->lastClaimedDay + 1;
    if (day < 0 || day >= static_cast<int>(rewards.size())) {
        return;
    }
    // The order matters from here on: the popup is told to close and the day is recorded before
    // the reward is given, so the state has already moved on while the reward is shown.
    EventManager::HideOrRemoveFromQueue(GetPopUpReference());
    state->lastClaimedDay = day;
    if (Common::Reward_Base* reward = rewards[static_cast<std::size_t>(day)].get()) {
        UIRewardHandlerHelper::GiveAndShowReward(*reward);
    }
    // After the last day the calendar starts over. With 7 rewards, claiming day 6 makes 6 + 1
    // equal 7, the state goes to -1 and the next claim gives day 0.
    if (state->lastClaimedDay + 1 == static_cast<int>(rewards.size())) {
        state->lastClaimedDay = -1;
    }
    // Without a duration asset the new timer is created with zero seconds.
    const float seconds = timeToCount != nullptr ? timeToCount->Value : 0.0f;
    state->dailyRewardsTimer = Common::UnbiasedTimerObject::CreateTimerObject(TimerSaveName, seconds);
    unbiasedTimerController->SetTimer(state->dailyRewardsTimer, true);
    if (UnbiasedTimerNewUI* timer = unbiasedTimerUI.get()) {
        timer->SetUnbiasedTimerObject(state->dailyRewardsTimer);
    }
    // Follows SetTimer so that Running sees the new timer. The save comes after it, when both the
    // day and the timer are in place.
    TimerStatus();
    Common::GlobalVariablesHolder_SO::Instance().SaveAtEndOfTheFrame();
    if (Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogButtonClick(Analytics::AnalyticsScreenType::daily_reward, _claimButtonNameForAnalytics);
        analytics->LogDailyRewardsClaim(state->lastClaimedDay + 1);
    }
}

// The controller calls this when the cool-down ends. The timer must be released before
// TimerStatus, which would otherwise still find one and keep the claim button off.
bool DailyRewardsPopUpManager::OnTimerFinished(Common::UnbiasedTimerObject&) {
    State()->dailyRewardsTimer = nullptr;
    unbiasedTimerController->ReleaseTimer();
    TimerStatus();
    Common::GlobalVariablesHolder_SO::Instance().SaveAtEndOfTheFrame();
    return true;
}

// Switches the cinematic, camera rotation and car change by click together; a flag that is missing
// is skipped.
void DailyRewardsPopUpManager::SetMainMenuFlags(bool allowed) const {
    if (mainMenuVariables_SO == nullptr) {
        return;
    }
    for (Common::BoolVariable* flag :
         {mainMenuVariables_SO->IsCinematicAllowed(), mainMenuVariables_SO->IsRotateCameraAllowed(),
          mainMenuVariables_SO->IsChangeCarWithClickOnCarAllowed()}) {
        if (flag != nullptr) {
            flag->Value = allowed;
        }
    }
}

// rewardSlots is left out because FirstInit refills it from the widgets under the clone's own
// spawnTransform.
void DailyRewardsPopUpManager::RemapReferences(const engine::CloneMap& map) {
    PopUpBaseWithData::RemapReferences(map);
    map.Remap(layoutHelperManager);
    map.Remap(spawnTransform);
    map.Remap(unbiasedTimerUI);
    map.Remap(selectedDay);
    map.Remap(claimButton);
    map.Remap(backButton);
}

} // namespace Zentavo::UI
