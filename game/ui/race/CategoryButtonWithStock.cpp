/*
 * Adds a refill countdown to the category button and blocks presses while it runs. The category
 * holds the timer object, the controller runs it and the widget displays it, so all three must be
 * kept in step. Enabling passes the timer from the category to the controller and on to the
 * widget; OnTimerFinished clears it from all three and refills the stock.
 */
#include "game/ui/race/CategoryButtonWithStock.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/shell/ui/widgets/UnbiasedTimerNewUI.h"

namespace Zentavo::UI {

CategoryButtonWithStock::CategoryButtonWithStock() = default;
CategoryButtonWithStock::~CategoryButtonWithStock() = default;

void CategoryButtonWithStock::FirstInit() {
    CategoryButton::FirstInit();
    // Stays null for a category of another kind. OnEnableInit then stops after the base step, so
    // the button remains unpressable as set below.
    category = dynamic_cast<CarSystem::TimeLimitedRaceCategoryListHolder_SO*>(raceCategoryListHolder);
    if (raceCategoryListHolder != nullptr && category == nullptr) {
        engine::Debug::LogError("Map: " + raceCategoryListHolder->name + " has no stock of plays");
        SetInteractable(false);
    }
    // The callback captures this, which holds because the button owns the controller through a
    // unique_ptr.
    unbiasedTimerController = std::make_unique<Common::UnbiasedTimerController>(
        [this](Common::UnbiasedTimerObject& timer) { return OnTimerFinished(timer); });
}

void CategoryButtonWithStock::OnEnableInit() {
    CategoryButton::OnEnableInit();
    if (category == nullptr) {
        return;
    }
    if (const auto timer = category->UnbiasedTimerObject()) {
        unbiasedTimerController->SetTimer(timer, true);
    }
    unbiasedTimerController->OnEnableInit();
    if (UnbiasedTimerNewUI* widget = unbiasedTimerUI.get()) {
        // The widget takes its timer from the controller rather than the category, after the
        // controller has been enabled, so both work from the same object.
        widget->SetUnbiasedTimerObject(unbiasedTimerController->unbiasedTimerObject);
        widget->OnEnableInit();
    }
    // Decided last, once the controller knows its timer: the button can be pressed only if the
    // category is unfinished and no countdown is left.
    SetInteractable(!IsCurrentCategoryFinished() && !unbiasedTimerController->HasTimer());
}

void CategoryButtonWithStock::OnDisableInit() {
    CategoryButton::OnDisableInit();
    // Enabling may have returned early without a stock category, so the controller and the widget
    // are each disabled only if they were enabled.
    if (unbiasedTimerController && unbiasedTimerController->Enabled()) {
        unbiasedTimerController->OnDisableInit();
    }
    if (UnbiasedTimerNewUI* widget = unbiasedTimerUI.get(); widget != nullptr && widget->Enabled()) {
        widget->OnDisableInit();
    }
}

void CategoryButtonWithStock::UpdateInit(float deltaTime) {
    if (UnbiasedTimerNewUI* widget = unbiasedTimerUI.get(); widget != nullptr && widget->Enabled()) {
        widget->UpdateInit(deltaTime);
    }
}

bool CategoryButtonWithStock::OnTimerFinished(Common::UnbiasedTimerObject& /*timer*/) {
    if (category != nullptr) {
        // The timer is removed and the stock refilled before the save is requested below, so the
        // saved state holds both changes.
        category->SetUnbiasedTimerObject(nullptr);
        if (category->Stock_SO() != nullptr) {
            category->Stock_SO()->RefillStockToDefaultValue();
        }
    }
    unbiasedTimerController->ReleaseTimer();
    if (SaveSystem::SaveableDatabaseRootOnly_Base* lists =
            SaveSystem::SaveManager::Instance().AllRaceListHoldersSO()) {
        lists->SaveAtEndOfTheFrame();
    }
    if (UnbiasedTimerNewUI* widget = unbiasedTimerUI.get()) {
        widget->SetUnbiasedTimerObject(nullptr);
    }
    // No timer check is needed here, as the controller has just released it; a finished category
    // still stays unpressable.
    SetInteractable(!IsCurrentCategoryFinished());
    return true;
}

void CategoryButtonWithStock::RemapReferences(const engine::CloneMap& map) {
    CategoryButton::RemapReferences(map);
    map.Remap(unbiasedTimerUI);
}

} // namespace Zentavo::UI
