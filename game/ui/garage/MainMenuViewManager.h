#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/shell/ui/ViewManagerBase.h"

#include <vector>

namespace Zentavo::Common {
class MainMenuVariables_SO;
}

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
class CarDatabase_SO;
class Garage_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

class CarUI_ElementBase;
class LayoutHelperManager;

// The main menu over the garage: the active car's panel, stepping to the previous and next car
// (across into the neighbouring garage, which reloads the garage scene), the star-up-ready and
// season-pass buttons. While it shows, the garage may turn its camera, play its cinematics and
// take taps on cars.
class MainMenuViewManager : public ViewManagerBase {
public:
    // The place of the last car of a full garage.
    static constexpr int LastPlaceInGarage = 5;

    MainMenuViewManager() = default;
    MainMenuViewManager(const MainMenuViewManager& other) = default;

    Common::MainMenuVariables_SO* mainMenuVariablesSO = nullptr;
    engine::WeakRef<CarUI_ElementBase> carInfoUI;
    std::vector<engine::WeakRef<LayoutHelperManager>> layoutHelperManagers;
    engine::WeakRef<engine::GameObject> starUpReadyButton;
    engine::WeakRef<engine::GameObject> seasonPassButton;
    engine::WeakRef<engine::Button> previousCarButton;
    engine::WeakRef<engine::Button> nextCarButton;
    std::vector<engine::WeakRef<engine::GameObject>> previousCarButtonElements;
    std::vector<engine::WeakRef<engine::GameObject>> nextCarButtonElements;
    CarSystem::AllCarsDatabase_SO* allCarsDatabaseSo = nullptr;
    CarSystem::Garage_SO* garageSo = nullptr;
    bool isActiveCarChangedInHere = false;

    void OnEnableInit() override;
    void OnDisableInit() override;

    void PreviousCar();
    void NextCar();
    void SetNavigationVisibility();

private:
    void SetMenuVariables(bool value);
    void SetStarUpReadyButton();
    void MoveToGarage(int garageIndex, int place);
    void OnActiveCarChanged(CarSystem::CarDatabase_SO* car);
    void OnCarStarEarned(CarSystem::CarDatabase_SO* car);
};

} // namespace Zentavo::UI
