/*
 * Builds a column for each entry of the free reward list when the view is enabled, and moves an
 * indicator to the column of the current level. The columns are kept in spawnedElements, which
 * PlaceIndicator indexes by level, so their order has to match the levels. The level-up event
 * moves the indicator while the view is enabled, and disabling destroys the columns and ends the
 * subscription.
 */
#include "game/ui/garage/season/SeasonPassRewardsViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/challenges/SeasonPassManager.h"
#include "game/economy/season/SeasonPassData.h"
#include "game/economy/store/StoreEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/garage/season/SeasonPassRewardsColumnContainer.h"
#include "game/ui/garage/season/SeasonPassViewManager.h"

namespace Zentavo::UI {

void SeasonPassRewardsViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    if (seasonPassData == nullptr) {
        Managers::SeasonPassManager* manager = SeasonPassViewManager::SeasonManager();
        // With no manager this stays null, and OnEnableInit then makes no columns.
        seasonPassData = manager != nullptr ? manager->GetSeasonPassData() : nullptr;
    }
}

void SeasonPassRewardsViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    engine::Transform* parent = content.get();
    auto& levelData = StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData();
    if (seasonPassData != nullptr && parent != nullptr && seasonPassRewardsColumnContainerPrefab) {
        for (std::size_t i = 0; i < seasonPassData->StandartRewards().size(); ++i) {
            if (SeasonPassRewardsColumnContainer* column = seasonPassRewardsColumnContainerPrefab(parent)) {
                // Init has to come first, since enabling the column reads the index and both data
                // objects.
                column->Init(&levelData, seasonPassData, static_cast<int>(i));
                column->OnEnableInit();
                spawnedElements.emplace_back(column);
            }
        }
    }
    // PlaceIndicator reads the position of a column, so it has to come after this layout pass.
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    if (engine::Transform* indicator = currentLevelIndicator.get()) {
        // New columns may have been added behind the indicator, so it is moved to the end of its
        // siblings again.
        indicator->SetAsLastSibling();
    }
    PlaceIndicator();
    StoreSystem::EventManager::OnSeasonPassLevelUp.Subscribe(this,
                                                             &SeasonPassRewardsViewManager::PlaceIndicator);
}

void SeasonPassRewardsViewManager::PlaceIndicator() {
    engine::Transform* indicator = currentLevelIndicator.get();
    if (indicator == nullptr) {
        return;
    }
    const auto& levelData = StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData();
    const int level = levelData.CurrentLevel().Value;
    // The indicator needs a next level and a live column for the current one. With 10 columns,
    // level 9 is the last that can show it and level 10 hides it. The range tests come before the
    // lookup, and the last term tests whether the weak reference still has its column.
    const bool shown = levelData.HasNextLevel() && level >= 0 &&
                       static_cast<std::size_t>(level) < spawnedElements.size() &&
                       spawnedElements[static_cast<std::size_t>(level)];
    indicator->gameObject()->SetActive(shown);
    if (shown) {
        // Only x follows the column; y and z keep the indicator's own values.
        engine::Vector3 at = indicator->position();
        at.x = spawnedElements[static_cast<std::size_t>(level)]->transform()->position().x;
        indicator->SetPosition(at);
    }
}

void SeasonPassRewardsViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    for (const auto& column : spawnedElements) {
        // A column that was destroyed while the view was open leaves an empty reference and is
        // passed over.
        if (SeasonPassRewardsColumnContainer* live = column.get()) {
            live->OnDisableInit();
            engine::Object::Destroy(live->gameObject());
        }
    }
    // With the list empty, PlaceIndicator finds no column for any level and hides the indicator
    // until columns are made again.
    spawnedElements.clear();
    StoreSystem::EventManager::OnSeasonPassLevelUp.Unsubscribe(this,
                                                               &SeasonPassRewardsViewManager::PlaceIndicator);
}

void SeasonPassRewardsViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(content);
    map.Remap(layoutHelperManager);
    map.Remap(currentLevelIndicator);
}

} // namespace Zentavo::UI
