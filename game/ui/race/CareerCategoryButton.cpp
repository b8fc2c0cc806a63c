/*
 * Finds the boss a player must beat next in the career and puts that boss's small portrait on the
 * map button. BossToBeat picks one race of the category and reads its first opponent's driver.
 * OnEnableInit runs the shared button set-up first, then fills or hides the portrait, and
 * OnDisableInit drops the sprite again, so each showing asks the category afresh.
 */
#include "game/ui/race/CareerCategoryButton.h"

#include "engine/core/CloneMap.h"
#include "engine/log/Debug.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"

namespace Zentavo::UI {

const CarSystem::Boss_Driver_SO*
CareerCategoryButton::BossToBeat(const CarSystem::RaceCategoryListHolder_SO& category) {
    const auto& races = category.RaceSoList();
    if (races.empty()) {
        return nullptr;
    }
    // A finished category has no next race, so its last one stands in: with 12 races that is index
    // 11. Otherwise the active index is used and range-checked below.
    const int index =
        category.IsCategoryFinished() ? category.RaceCount() - 1 : category.GetActiveRaceIndex();
    if (index < 0 || index >= category.RaceCount()) {
        return nullptr;
    }
    const CarSystem::Race_SO_Base* race = races[static_cast<std::size_t>(index)];
    if (race == nullptr || race->AICarHolderList().empty()) {
        return nullptr;
    }
    const CarSystem::Driver_SO* driver = race->AICarHolderList().front().Driver();
    // The cast gives null both for a missing driver and for a driver of another kind; only the
    // second is logged, and both make the caller hide the portrait.
    const auto* boss = dynamic_cast<const CarSystem::Boss_Driver_SO*>(driver);
    if (boss == nullptr && driver != nullptr) {
        engine::Debug::LogError("The career race " + race->name +
                                " has a driver who is no boss as its first opponent");
    }
    return boss;
}

void CareerCategoryButton::OnEnableInit() {
    CategoryButton::OnEnableInit();
    engine::Image* image = bossImage.get();
    if (image == nullptr || raceCategoryListHolder == nullptr) {
        return;
    }
    const CarSystem::Boss_Driver_SO* boss = BossToBeat(*raceCategoryListHolder);
    if (boss == nullptr) {
        // A race without a rival (the career's drift course) has nobody to show.
        image->ClearSprite();
        image->SetEnabled(false);
        return;
    }
    // Needed because an earlier showing without a boss may have switched the image off.
    image->SetEnabled(true);
    image->SetSpriteName(boss->DriverSmallImage());
    image->color = IsCurrentCategoryFinished() ? inactiveColor : engine::Color::white();
}

void CareerCategoryButton::OnDisableInit() {
    CategoryButton::OnDisableInit();
    if (engine::Image* image = bossImage.get()) {
        image->ClearSprite();
    }
}

void CareerCategoryButton::RemapReferences(const engine::CloneMap& map) {
    CategoryButton::RemapReferences(map);
    map.Remap(bossImage);
}

} // namespace Zentavo::UI
