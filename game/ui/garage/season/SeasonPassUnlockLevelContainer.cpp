/*
 * Shows the current level, the one after it and the progress between them as text and bar.
 * SetTexts redraws everything and ends in SetXp, so a level-up refreshes the whole panel while an
 * experience gain touches only the text and the bar. Values are read from the store on each call
 * and not kept here.
 */
#include "game/ui/garage/season/SeasonPassUnlockLevelContainer.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/economy/StoreVariables_SO.h"
#include "game/economy/store/StoreEventManager.h"

#include <string>

namespace Zentavo::UI {

void SeasonPassUnlockLevelContainer::OnEnableInit() {
    ElementBase::OnEnableInit();
    SetTexts();
    StoreSystem::EventManager::OnSeasonPassXpAdd.Subscribe(this, &SeasonPassUnlockLevelContainer::SetXp);
    StoreSystem::EventManager::OnSeasonPassLevelUp.Subscribe(this, &SeasonPassUnlockLevelContainer::SetTexts);
}

void SeasonPassUnlockLevelContainer::OnDisableInit() {
    ElementBase::OnDisableInit();
    StoreSystem::EventManager::OnSeasonPassXpAdd.Unsubscribe(this, &SeasonPassUnlockLevelContainer::SetXp);
    StoreSystem::EventManager::OnSeasonPassLevelUp.Unsubscribe(this,
                                                               &SeasonPassUnlockLevelContainer::SetTexts);
}

void SeasonPassUnlockLevelContainer::SetTexts() {
    const int level = StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData().CurrentLevel().Value;
    if (engine::Text* pre = preLevelText.get()) {
        pre->SetText(std::to_string(level));
    }
    if (engine::Text* next = nextLevelText.get()) {
        next->SetText(std::to_string(level + 1));
    }
    // A new level changes the experience and the need too, so the bar cannot be left as it was.
    SetXp();
}

void SeasonPassUnlockLevelContainer::SetXp() {
    const auto& level = StoreSystem::StoreVariables_SO::Instance().SeasonPassLevelData();
    const float xp = level.CurrentXP().Value;
    const float needed = level.XpForNextLevel();
    if (engine::Text* text = xpText.get()) {
        // The casts drop fractions: 149.9 of 300 reads "149/300", while the bar below uses the
        // exact values.
        text->SetText(std::to_string(static_cast<int>(xp)) + "/" + std::to_string(static_cast<int>(needed)) +
                      " <sprite=6>");
    }
    if (engine::Slider* bar = slider.get()) {
        // 150 of 300 gives 0.5. A need of zero gives an empty bar instead of a division by zero.
        bar->SetValue(needed > 0.0f ? xp / needed : 0.0f);
    }
}

void SeasonPassUnlockLevelContainer::RemapReferences(const engine::CloneMap& map) {
    map.Remap(preLevelText);
    map.Remap(nextLevelText);
    map.Remap(slider);
    map.Remap(xpText);
}

} // namespace Zentavo::UI
