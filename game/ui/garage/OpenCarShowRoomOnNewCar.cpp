/*
 * Searches the catalogue for a car that is locked but can be unlocked and, if there is one, leaves
 * for the car-unlock scene. FirstInit picks the car and stores it in CarUnlockSceneData, then
 * starts the coroutine that requests the scene change. While unlockableCar stays null, nothing is
 * started.
 */
#include "game/ui/garage/OpenCarShowRoomOnNewCar.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/ui/NavGraphGraphNodeResolver.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void OpenCarShowRoomOnNewCar::FirstInit() {
    ElementBase::FirstInit();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    if (allCars == nullptr) {
        return;
    }
    for (CarSystem::CarDatabase_SO* car : allCars->AllCars()) {
        // The search stops at the first match in catalogue order, so further unlockable cars are
        // not looked at.
        if (car->CardUnlockStatus() == Common::CardUnlockStatus::LOCKED_BUT_UNLOCKABLE) {
            unlockableCar = car;
            break;
        }
    }
    if (unlockableCar == nullptr) {
        return;
    }
    // The car and scene type are stored before the coroutine starts, so they are in place when the
    // scene change is requested.
    Managers::CarUnlockSceneData::SetCarDatabase(unlockableCar);
    Managers::CarUnlockSceneData::SetCarUnlockSceneType(Managers::CarUnlockSceneDataType::Unlock);
    StartCoroutine(GoToCarUnlockScene());
}

engine::Routine OpenCarShowRoomOnNewCar::GoToCarUnlockScene() {
    // The menu's scene announces itself a frame after it starts; leaving before that would have
    // the arrival take the player straight back to the menu.
    co_await engine::NextFrame{2};
    const auto& scenes = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    // A scene name missing from the constants ends the routine without a scene change.
    const auto scene = scenes.find(Common::SceneNames::CarUnlockScene);
    if (scene == scenes.end()) {
        co_return;
    }
    const SceneState state(scene->second.SceneName, std::make_shared<NavGraphResolveNodeByNode>(0), false);
    EventManager::GoToSceneState(state, true, false);
}

} // namespace Zentavo::UI
