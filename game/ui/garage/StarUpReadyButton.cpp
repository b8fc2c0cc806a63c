/*
 * A click leaves the active car and the star-up type in the static CarUnlockSceneData and then
 * asks for the car-unlock scene. The data has to be set before the request, since the request
 * itself names only the scene and not the car.
 */
#include "game/ui/garage/StarUpReadyButton.h"

#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/constants/GlobalConstantsHolder_SO.h"
#include "game/services/AnalyticsManager.h"
#include "game/shell/scenes/CarUnlockSceneData.h"
#include "game/shell/ui/NavGraphGraphNodeResolver.h"
#include "game/shell/ui/SceneState.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void StarUpReadyButton::OnClick() {
    Button_Base::OnClick();
    const CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance();
    CarSystem::CarDatabase_SO* car = allCars != nullptr ? allCars->ActiveCarDatabase() : nullptr;
    const auto& scenes = Common::GlobalConstantsHolder_SO::Instance().SceneNamesDict();
    const auto scene = scenes.find(Common::SceneNames::CarUnlockScene);
    // Checked before anything is written, so without an active car or an entry for the scene the
    // stored scene data stays as it was, and neither the scene change nor the star-up log follows.
    if (car == nullptr || scene == scenes.end()) {
        return;
    }
    Managers::CarUnlockSceneData::SetCarDatabase(car);
    Managers::CarUnlockSceneData::SetCarUnlockSceneType(Managers::CarUnlockSceneDataType::StarUp);
    EventManager::GoToSceneState(
        SceneState(scene->second.SceneName, std::make_shared<NavGraphResolveNodeByNode>(0), false), true,
        false, false);
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogStarUp(car->IdText(), car->StarLevel() + 1, Analytics::AnalyticsStarUpState::star_up);
    }
}

} // namespace Zentavo::UI
