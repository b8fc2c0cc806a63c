/*
 * Runs the season-pass screen: header, countdown and the handing out of earned rewards. FirstInit
 * takes the season data from the manager and OnEnableInit starts the countdown from it, so
 * FirstInit has to come first. Claim is the one path for giving rewards, reached on enable and,
 * through OnClaimNeeded, from the level-up and purchase events. UpdateInit passes time on to the
 * parts that need it.
 */
#include "game/ui/garage/season/SeasonPassViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Text.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/store/Reward_Base.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/foundation/time/UnbiasedTimerObject.h"
#include "game/shell/ReferenceManager_Global.h"
#include "game/shell/ui/widgets/CounterTimeTextSetter.h"
#include "game/ui/rewards/UIRewardHandlerHelper.h"

namespace Zentavo::UI {

// A missing global object and an empty manager reference both come out as nullptr, so callers need
// a single test.
Managers::SeasonPassManager* SeasonPassViewManager::SeasonManager() {
    Managers::ReferenceManager_Global* global = Managers::ReferenceManager_Global::Instance();
    return global != nullptr ? global->seasonPassManager.get() : nullptr;
}

int SeasonPassViewManager::Claim() {
    Managers::SeasonPassManager* manager = SeasonManager();
    if (manager == nullptr) {
        return 0;
    }
    const Common::RewardList rewards = manager->TryClaim();
    for (const auto& reward : rewards) {
        if (reward != nullptr) {
            UIRewardHandlerHelper::GiveAndShowReward(*reward);
        }
    }
    // Raised once after the whole list has been handed out, and not at all when there was nothing
    // to claim.
    if (!rewards.empty()) {
        StoreSystem::EventManager::SeasonPassRewardsClaimed();
    }
    return static_cast<int>(rewards.size());
}

void SeasonPassViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    Managers::SeasonPassManager* manager = SeasonManager();
    // A borrowed pointer that is not fetched again on later enables. While it is null, the header
    // and the countdown are left alone.
    seasonPassData = manager != nullptr ? manager->GetSeasonPassData() : nullptr;
    if (engine::Text* header = seasonHeaderText.get(); header != nullptr && seasonPassData != nullptr) {
        header->SetText("Season " + seasonPassData->ID());
    }
}

void SeasonPassViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    if (CounterTimeTextSetter* countdown = seasonEndTimer.get();
        countdown != nullptr && seasonPassData != nullptr) {
        // The countdown is not in uiElements, so this class drives it by hand: first the timer,
        // then the enable.
        countdown->Init(
            Common::UnbiasedTimerObject::CreateTimerObject(EndTimerName, seasonPassData->EndTime()));
        countdown->OnEnableInit();
    }
    // Runs before the subscriptions below, so an event raised during this claim does not come back
    // here through them.
    Claim();
    StoreSystem::EventManager::OnSeasonPassLevelUp.Subscribe(this, &SeasonPassViewManager::OnClaimNeeded);
    StoreSystem::EventManager::OnSeasonPassBuy.Subscribe(this, &SeasonPassViewManager::OnClaimNeeded);
}

void SeasonPassViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    // Without season data the countdown was not started, so it is disabled only if it is running.
    if (CounterTimeTextSetter* countdown = seasonEndTimer.get();
        countdown != nullptr && countdown->Enabled()) {
        countdown->OnDisableInit();
    }
    StoreSystem::EventManager::OnSeasonPassLevelUp.Unsubscribe(this, &SeasonPassViewManager::OnClaimNeeded);
    StoreSystem::EventManager::OnSeasonPassBuy.Unsubscribe(this, &SeasonPassViewManager::OnClaimNeeded);
}

void SeasonPassViewManager::UpdateInit(float deltaTime) {
    for (const auto& element : uiElements) {
        // An empty entry or one that does not tick casts to nullptr, and the test stops before
        // element is used.
        if (auto* ticking = dynamic_cast<Interface::IUpdateInit*>(element.get());
            ticking != nullptr && element->Enabled()) {
            ticking->UpdateInit(deltaTime);
        }
    }
    if (CounterTimeTextSetter* countdown = seasonEndTimer.get();
        countdown != nullptr && countdown->Enabled()) {
        countdown->UpdateInit(deltaTime);
    }
}

void SeasonPassViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(seasonHeaderText);
    map.Remap(seasonEndTimer);
}

} // namespace Zentavo::UI
