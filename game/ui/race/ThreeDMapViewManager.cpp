/*
 * Runs the category map from opening to closing. Enabling follows a fixed order: the camera and
 * unlock controllers start, buttons are shown or hidden by unlock state, the layout is redone, and
 * only then is a camera target picked from the button positions. The target is announced through
 * EventManager; the camera is not moved here. While the map is open, a per-frame pass ticks
 * running stock timers and the camera controller.
 */
#include "game/ui/race/ThreeDMapViewManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/catalogue/races/RaceCategoryListHolder_SO.h"
#include "game/economy/Stock_SO.h"
#include "game/foundation/variables/GlobalVariablesHolder_SO.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/ui/UIEventManager.h"
#include "game/shell/ui/widgets/LayoutHelperManager.h"
#include "game/ui/race/CameraMovementController3DMap.h"
#include "game/ui/race/CategoryButton.h"
#include "game/ui/race/CategoryButtonWithStock.h"

namespace Zentavo::UI {

namespace {

using CarSystem::RaceCategory;

// A category that is not time-limited passes at once. A time-limited one needs a stock object with
// plays left, so a missing stock counts as not raceable.
bool CanBeRaced(const CarSystem::RaceCategoryListHolder_SO& category) {
    const auto* limited = dynamic_cast<const CarSystem::TimeLimitedRaceCategoryListHolder_SO*>(&category);
    return limited == nullptr || (limited->Stock_SO() != nullptr && limited->Stock_SO()->HasStock());
}

// Where the camera stands to look at a button: a little behind and to the side of it.
constexpr float SnapOffsetX = 0.4f;
constexpr float SnapOffsetZ = 0.8f;
const engine::Vector3 RippleLocalPosition{0.0f, 6.3f, 0.0f};

} // namespace

void ThreeDMapViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    if (CameraMovementController3DMap* camera = cameraMovementController3DMap.get()) {
        camera->OnEnableInit();
    }
    // Must precede EnableUnlockedCategories, which asks this controller what is unlocked.
    raceCategoryUnlockController.OnEnableInit();
    EnableUnlockedCategories();
    // Has to finish before the camera check below, which reads button positions that the layout
    // may change.
    if (LayoutHelperManager* layout = layoutHelperManager.get()) {
        layout->EnableAndDisableLayoutImmediately();
    }
    CheckCategoriesForCamera();
}

void ThreeDMapViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    if (CameraMovementController3DMap* camera = cameraMovementController3DMap.get();
        camera != nullptr && camera->Enabled()) {
        camera->OnDisableInit();
    }
    if (raceCategoryUnlockController.Enabled()) {
        raceCategoryUnlockController.OnDisableInit();
    }
}

void ThreeDMapViewManager::LateUpdateInit(float deltaTime) {
    for (const auto& entry : allCategoryButtons) {
        // The cast gives null for an empty reference as well as for a button without a stock, so
        // both are skipped by one test.
        if (auto* stocked = dynamic_cast<CategoryButtonWithStock*>(entry.get());
            stocked != nullptr && stocked->Enabled() && stocked->HasRunningTimer()) {
            stocked->UpdateInit(deltaTime);
        }
    }
    CameraMovementController3DMap* camera = cameraMovementController3DMap.get();
    if (camera != nullptr && camera->Enabled()) {
        camera->LateUpdateInit(deltaTime);
    }
}

void ThreeDMapViewManager::SnapTo(const CategoryButton& button) {
    // The const_cast is there because the weak reference holds a non-const button; nothing in this
    // method changes it.
    cameraTarget = engine::WeakRef<CategoryButton>(const_cast<CategoryButton*>(&button));
    const engine::Vector3 at = button.transform()->position();
    const engine::Camera* camera = engine::Camera::main();
    // The camera keeps its own height. For a button at (2, 0, 5) and a camera at height 10, the
    // target is (2.4, 10, 5.8). Without a main camera the button's height is used.
    const float height = camera != nullptr ? camera->transform()->position().y : at.y;
    EventManager::CameraSnappedToCategoryButton({at.x + SnapOffsetX, height, at.z + SnapOffsetZ});
}

// Tries three targets in turn: the first raceable category from the unlock list, the last played
// one, then the camera's present position. Each successful step returns, so one call raises at
// most one snap event.
void ThreeDMapViewManager::CheckCategoriesForCamera() {
    // Both results are cleared first so that the getters do not report a target from an earlier
    // opening.
    lastUnlockedCategory = nullptr;
    cameraTarget.reset();
    for (CarSystem::RaceCategoryListHolder_SO* unlocked : raceCategoryUnlockController.UnlockCategories()) {
        // A category that is out of stock is passed over in favour of the next in the list.
        if (unlocked != nullptr && CanBeRaced(*unlocked)) {
            lastUnlockedCategory = unlocked;
            break;
        }
    }
    // If no button carries this category, control falls through to the last played one, while
    // lastUnlockedCategory stays set.
    if (lastUnlockedCategory != nullptr) {
        for (const auto& entry : allCategoryButtons) {
            CategoryButton* button = entry.get();
            if (button == nullptr || button->raceCategoryListHolder != lastUnlockedCategory) {
                continue;
            }
            SnapTo(*button);
            if (engine::GameObject* ripple = rippleAnimation.get()) {
                ripple->transform()->SetParent(button->transform(), false);
                ripple->transform()->SetSiblingIndex(0);
                // Set after the reparenting, so the offset is relative to the chosen button.
                ripple->transform()->SetLocalPosition(RippleLocalPosition);
                ripple->SetActive(true);
            }
            return;
        }
    }
    const std::string& lastPlayed = Common::GlobalVariablesHolder_SO::Instance().LastPlayedRaceCategoryID;
    for (const auto& entry : allCategoryButtons) {
        CategoryButton* button = entry.get();
        // An empty last-played ID matches no button, which leads to the fallback below.
        if (button != nullptr && button->raceCategoryListHolder != nullptr && !lastPlayed.empty() &&
            button->raceCategoryListHolder->IdText() == lastPlayed) {
            SnapTo(*button);
            return;
        }
    }
    // No category to look at: the camera stays where it is, and may be moved from now on.
    if (const engine::Camera* camera = engine::Camera::main()) {
        EventManager::CameraSnappedToCategoryButton(camera->transform()->position());
    } else if (CameraMovementController3DMap* controller = cameraMovementController3DMap.get()) {
        EventManager::CameraSnappedToCategoryButton(controller->NewPosition());
    }
}

void ThreeDMapViewManager::EnableUnlockedCategories() {
    const Common::CarClass best = raceCategoryUnlockController.BestUnlockedCategory();
    Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    if (analytics != nullptr) {
        analytics->LogCategoryUnlocked(best);
    }
    for (const auto& entry : allCategoryButtons) {
        CategoryButton* button = entry.get();
        if (button == nullptr || button->raceCategoryListHolder == nullptr) {
            continue;
        }
        const CarSystem::RaceCategoryListHolder_SO& category = *button->raceCategoryListHolder;
        const bool unlocked = raceCategoryUnlockController.IsCategoryUnlocked(category);
        bool show = unlocked;
        if (category.RaceCategory() == RaceCategory::Daily_Car_Delivery ||
            category.RaceCategory() == RaceCategory::Sponsored_Race) {
            // Once best is above E, the category's own unlock state is ignored and the button
            // shows only if its class equals best. Otherwise it follows its unlock state like the
            // rest.
            show = best > Common::CarClass::E ? category.CarClass() == best : unlocked;
        } else if (show && category.RaceCategory() == RaceCategory::Career && analytics != nullptr) {
            analytics->LogCareerRaceUnlocked(best);
        }
        button->gameObject()->SetActive(show);
    }
}

// Changes only what is visible. The unlock controller is not told, so the next OnEnableInit works
// out each button's visibility again and replaces this choice.
void ThreeDMapViewManager::UnlockCategoryClass(Common::CarClass carClass, bool unlocked) {
    for (const auto& entry : allCategoryButtons) {
        CategoryButton* button = entry.get();
        if (button != nullptr && button->raceCategoryListHolder != nullptr &&
            button->raceCategoryListHolder->CarClass() == carClass) {
            button->gameObject()->SetActive(unlocked);
        }
    }
}

bool ThreeDMapViewManager::isClassUnlocked(Common::CarClass carClass) const {
    return raceCategoryUnlockController.IsClassUnlocked(carClass);
}

// cameraTarget and lastUnlockedCategory are left out; CheckCategoriesForCamera resets both
// whenever the view is enabled.
void ThreeDMapViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    for (auto& button : allCategoryButtons) {
        map.Remap(button);
    }
    map.Remap(rippleAnimation);
    map.Remap(cameraMovementController3DMap);
    map.Remap(layoutHelperManager);
}

} // namespace Zentavo::UI
