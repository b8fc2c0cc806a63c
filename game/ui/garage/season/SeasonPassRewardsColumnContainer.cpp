/*
 * Drives one level column: Init stores the data and passes it to both reward containers, FirstInit
 * sets what depends only on the level, and OnEnableInit spawns the reward cards and starts the
 * containers. Refresh derives the xp text and the progress bar from the level data, on enable and
 * at each level-up while the column is enabled. Init has to run first, because the level number,
 * the rewards and the progress all depend on _index.
 */
#include "game/ui/garage/season/SeasonPassRewardsColumnContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/ui/garage/season/SeasonPassRewardCards.h"
#include "game/ui/garage/season/SeasonPassRewardContainer.h"

#include <string>

namespace Zentavo::UI {

namespace {

// Gives null for an index outside the list, so the two tracks may differ in length: with 8
// rewards, index 7 is the last that can give one and index 8 gives null. An empty entry in the
// list gives null as well.
const Common::Reward_Base* RewardAt(const Common::RewardList& rewards, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < rewards.size()
               ? rewards[static_cast<std::size_t>(index)].get()
               : nullptr;
}

} // namespace

void SeasonPassRewardsColumnContainer::Init(StoreSystem::SeasonPassLevelData* levelData,
                                            const StoreSystem::SeasonPassData* seasonData, int index) {
    seasonPassLevelData = levelData;
    seasonPassData = seasonData;
    _index = index;
    // Both containers get the same index; each picks its own list of claimed flags through
    // isPremium.
    for (SeasonPassRewardContainer* container : {standartRewardContainer.get(), extraRewardContainer.get()}) {
        if (container != nullptr) {
            container->Init(levelData, index);
        }
    }
}

void SeasonPassRewardsColumnContainer::FirstInit() {
    ElementBase::FirstInit();
    if (engine::Text* level = levelText.get()) {
        // The index counts from 0 and the shown level from 1, so index 0 reads "1".
        level->SetText(std::to_string(_index + 1));
    }
    if (seasonPassData == nullptr) {
        return;
    }
    // A track without a reward at this level hides its whole container, including its marks.
    if (SeasonPassRewardContainer* standard = standartRewardContainer.get()) {
        standard->gameObject()->SetActive(RewardAt(seasonPassData->StandartRewards(), _index) != nullptr);
    }
    if (SeasonPassRewardContainer* elite = extraRewardContainer.get()) {
        elite->gameObject()->SetActive(RewardAt(seasonPassData->ExtraRewards(), _index) != nullptr);
    }
}

void SeasonPassRewardsColumnContainer::OnEnableInit() {
    ElementBase::OnEnableInit();
    Refresh();
    if (seasonPassData != nullptr) {
        const std::pair<const Common::RewardList*, SeasonPassRewardContainer*> tracks[] = {
            {&seasonPassData->StandartRewards(), standartRewardContainer.get()},
            {&seasonPassData->ExtraRewards(), extraRewardContainer.get()}};
        for (const auto& [rewards, container] : tracks) {
            const Common::Reward_Base* reward = RewardAt(*rewards, _index);
            if (reward != nullptr && container != nullptr && container->SpawnTransform() != nullptr) {
                // The returned card is not kept: it lives under the spawn transform and goes when
                // that is destroyed.
                SeasonPassRewardCards::Spawn(*reward, container->SpawnTransform());
            }
        }
    }
    // The containers are started and stopped by the column, which ties their event subscriptions
    // to the time the column is enabled.
    for (SeasonPassRewardContainer* container : {standartRewardContainer.get(), extraRewardContainer.get()}) {
        if (container != nullptr) {
            container->OnEnableInit();
        }
    }
    StoreSystem::EventManager::OnSeasonPassLevelUp.Subscribe(this,
                                                             &SeasonPassRewardsColumnContainer::Refresh);
}

void SeasonPassRewardsColumnContainer::OnDisableInit() {
    ElementBase::OnDisableInit();
    for (SeasonPassRewardContainer* container : {standartRewardContainer.get(), extraRewardContainer.get()}) {
        if (container != nullptr && container->Enabled()) {
            container->OnDisableInit();
        }
    }
    StoreSystem::EventManager::OnSeasonPassLevelUp.Unsubscribe(this,
                                                               &SeasonPassRewardsColumnContainer::Refresh);
}

void SeasonPassRewardsColumnContainer::Refresh() {
    if (seasonPassLevelData == nullptr) {
        return;
    }
    const int current = seasonPassLevelData->CurrentLevel().Value;
    const float xp = seasonPassLevelData->CurrentXP().Value;
    const float needed = seasonPassLevelData->XpForNextLevel();
    // Both values count from 0, so they compare directly; the xp text and image show on this one
    // column only.
    const bool here = _index == current;
    if (engine::Text* text = xpText.get()) {
        // The casts drop the fraction: 350.9 of 1000 reads "350/1000".
        text->SetText(std::to_string(static_cast<int>(xp)) + "/" + std::to_string(static_cast<int>(needed)));
        text->gameObject()->SetActive(here);
    }
    if (engine::Image* image = xpImage.get()) {
        image->gameObject()->SetActive(here);
    }
    if (engine::Slider* slider = progressSlider.get()) {
        // Columns below the current level are full and those above it empty. With 250 of 1000 xp
        // at level 4, index 3 gets 1, index 4 gets 0.25 and index 5 gets 0. When no xp is needed,
        // the current column gets 0, which avoids a division by zero.
        slider->SetValue(here ? (needed > 0.0f ? xp / needed : 0.0f) : (_index < current ? 1.0f : 0.0f));
    }
}

void SeasonPassRewardsColumnContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(levelText);
    map.Remap(xpText);
    map.Remap(xpImage);
    map.Remap(progressSlider);
    map.Remap(standartRewardContainer);
    map.Remap(extraRewardContainer);
}

} // namespace Zentavo::UI
