/*
 * Keeps the claimed mark of one reward place in step with the level data. The mark is set on
 * enable and again at each rewards-claimed event until the place is disabled. Init has to supply
 * the level data and index first; without data the reward counts as not claimed.
 */
#include "game/ui/garage/season/SeasonPassRewardContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/economy/season/SeasonPassLevelData.h"
#include "game/economy/store/StoreEventManager.h"

namespace Zentavo::UI {

void SeasonPassRewardContainer::Init(StoreSystem::SeasonPassLevelData* levelData, int index) {
    seasonPassLevelData = levelData;
    _index = index;
}

void SeasonPassRewardContainer::OnEnableInit() {
    ElementBase::OnEnableInit();
    StoreSystem::EventManager::OnSeasonPassRewardsClaimed.Subscribe(this,
                                                                    &SeasonPassRewardContainer::ShowClaimed);
    // The event covers later claims only; a reward claimed while this place was hidden needs this
    // direct call.
    ShowClaimed();
}

void SeasonPassRewardContainer::OnDisableInit() {
    ElementBase::OnDisableInit();
    StoreSystem::EventManager::OnSeasonPassRewardsClaimed.Unsubscribe(
        this, &SeasonPassRewardContainer::ShowClaimed);
}

bool SeasonPassRewardContainer::IsClaimed() const {
    if (seasonPassLevelData == nullptr || _index < 0) {
        return false;
    }
    const auto& flags =
        isPremium ? seasonPassLevelData->ExtraClaimed() : seasonPassLevelData->NormalClaimed();
    // The list of flags may be shorter than the number of levels: with 3 flags, index 3 counts as
    // not claimed. Negative indexes were turned away above, since -1 would become a huge value in
    // the cast.
    return static_cast<std::size_t>(_index) < flags.size() && flags[static_cast<std::size_t>(_index)];
}

void SeasonPassRewardContainer::ShowClaimed() {
    if (engine::GameObject* claimed = claimContainer.get()) {
        claimed->SetActive(IsClaimed());
    }
}

void SeasonPassRewardContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spawnTransform);
    map.Remap(claimContainer);
}

} // namespace Zentavo::UI
