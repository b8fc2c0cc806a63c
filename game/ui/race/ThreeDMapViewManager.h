#pragma once

#include "engine/core/WeakRef.h"
#include "game/catalogue/unlock/RaceCategoryUnlockController.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zentavo::UI {

class CategoryButton;
class CameraMovementController3DMap;
class LayoutHelperManager;

// The map of race categories. When it opens it unlocks the categories the player now qualifies for,
// marks the first one unlocked by this visit (when it can be raced) with the ripple and sends the
// camera to it, or else to the category last played; only unlocked categories show. The daily-car
// and sponsored categories show for the best unlocked class only (both of class E while that is the
// best).
class ThreeDMapViewManager final : public ViewManagerBase, public Interface::ILateUpdateInit {
public:
    std::vector<engine::WeakRef<CategoryButton>> allCategoryButtons;
    engine::WeakRef<engine::GameObject> rippleAnimation;
    engine::WeakRef<CameraMovementController3DMap> cameraMovementController3DMap;
    // Lays the shown buttons out again once the map has chosen which to show.
    engine::WeakRef<LayoutHelperManager> layoutHelperManager;

    void OnEnableInit() override;
    void OnDisableInit() override;
    // The camera's pan and zoom, ticked by the scene's view manager while the map is shown.
    void LateUpdateInit(float deltaTime) override;

    // Shows or hides every button of that class (the debug menu's class unlock).
    void UnlockCategoryClass(Common::CarClass carClass, bool unlocked);
    bool isClassUnlocked(Common::CarClass carClass) const;

    CarSystem::RaceCategoryListHolder_SO* LastUnlockedCategory() const { return lastUnlockedCategory; }
    // The button the camera was last sent to; nullptr when none.
    CategoryButton* CameraTarget() const { return cameraTarget.get(); }

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void CheckCategoriesForCamera();
    void EnableUnlockedCategories();
    void SnapTo(const CategoryButton& button);

    CarSystem::RaceCategoryUnlockController raceCategoryUnlockController;
    CarSystem::RaceCategoryListHolder_SO* lastUnlockedCategory = nullptr;
    engine::WeakRef<CategoryButton> cameraTarget;
};

} // namespace Zentavo::UI
