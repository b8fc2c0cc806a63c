/*
 * Fills the challenges view: the day's group is an existing element bound in FirstInit, while the
 * week groups come from a factory at each enable and are destroyed at each disable. Both take
 * their data from the same SeasonPassAllChallenges object, reached through the store variables.
 * UpdateInit hands the frame time to the enabled elements, and the level-up event re-evaluates the
 * unlock button for as long as the view is enabled.
 */
#include "game/ui/garage/season/SeasonPassChallengesViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/challenges/SeasonPassAllChallenges.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/season/SeasonPassDailyChallengesGroupContainer.h"
#include "game/ui/garage/season/SeasonPassViewManager.h"
#include "game/ui/garage/season/SeasonPassWeeklyChallengeGroupContainer.h"

namespace Zentavo::UI {

namespace {

StoreSystem::SeasonPassAllChallenges* AllChallenges() {
    return StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData().GetSeasonPassAllChallenges();
}

} // namespace

void SeasonPassChallengesViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    if (SeasonPassDailyChallengesGroupContainer* daily = seasonPassDailyChallengesGroupContainer.get()) {
        StoreSystem::SeasonPassAllChallenges* all = AllChallenges();
        // The group keeps a pointer into the shared challenge data, so that data must outlive the
        // binding. Without data it gets null and builds no rows.
        daily->Init(all != nullptr ? &all->DailyChallenges : nullptr, -1);
        daily->dailyChallengesTimer = all != nullptr ? all->DailyChallengesTimer : nullptr;
    }
}

void SeasonPassChallengesViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    // Set once directly, because the event only reports level changes that happen after the
    // subscription.
    ShowUnlockButton();
    StoreSystem::EventManager::OnSeasonPassLevelUp.Subscribe(
        this, &SeasonPassChallengesViewManager::ShowUnlockButton);
    StoreSystem::SeasonPassAllChallenges* all = AllChallenges();
    engine::Transform* parent = spawnTransform.get();
    Managers::SeasonPassManager* manager = SeasonPassViewManager::SeasonManager();
    const StoreSystem::SeasonPassData* season = manager != nullptr ? manager->GetSeasonPassData() : nullptr;
    if (all != nullptr && parent != nullptr && seasonPassChallengeGroupContainerPrefab) {
        for (std::size_t i = 0; i < all->WeeklyChallenges.size(); ++i) {
            if (SeasonPassWeeklyChallengeGroupContainer* week =
                    seasonPassChallengeGroupContainerPrefab(parent)) {
                // The list counts from 0 and the weeks from 1: element 0 becomes week 1, element 3
                // becomes week 4.
                week->Init(&all->WeeklyChallenges[i], static_cast<int>(i) + 1);
                // The current week and the timer are assigned before OnEnableInit so that the
                // group has them when it first shows. Without season data the current week is 0,
                // which is below the number of every week made here.
                week->currentWeek = season != nullptr ? season->CurrentWeek() : 0;
                week->nextWeeklyChallengeTimer = all->NextWeeklyChallengeTimer;
                week->OnEnableInit();
                spawneds.emplace_back(week);
            }
        }
    }
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
}

void SeasonPassChallengesViewManager::ShowUnlockButton() {
    if (engine::GameObject* unlock = unlockButtonContainer.get()) {
        unlock->SetActive(StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData().HasNextLevel());
    }
}

void SeasonPassChallengesViewManager::UpdateInit(float deltaTime) {
    for (const auto& element : uiElements) {
        // The cast picks out the elements that want a tick. For a null element it yields null, so
        // Enabled() is not reached.
        if (auto* ticking = dynamic_cast<Interface::IUpdateInit*>(element.get());
            ticking != nullptr && element->Enabled()) {
            ticking->UpdateInit(deltaTime);
        }
    }
    // The loop above covers uiElements only; the groups made by the factory are tracked in
    // spawneds and get their tick here.
    for (const auto& week : spawneds) {
        if (SeasonPassWeeklyChallengeGroupContainer* live = week.get(); live != nullptr && live->Enabled()) {
            live->UpdateInit(deltaTime);
        }
    }
}

void SeasonPassChallengesViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    // Pairs with the subscription in OnEnableInit, which runs again each time the view shows.
    StoreSystem::EventManager::OnSeasonPassLevelUp.Unsubscribe(
        this, &SeasonPassChallengesViewManager::ShowUnlockButton);
    for (const auto& week : spawneds) {
        // A group may have been destroyed while the view was open; its reference is then empty and
        // is passed over.
        if (SeasonPassWeeklyChallengeGroupContainer* live = week.get()) {
            live->OnDisableInit();
            engine::Object::Destroy(live->gameObject());
        }
    }
    spawneds.clear();
}

void SeasonPassChallengesViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(unlockButtonContainer);
    map.Remap(spawnTransform);
    map.Remap(layoutHelperManager);
    map.Remap(seasonPassDailyChallengesGroupContainer);
}

} // namespace Zentavo::UI
