#pragma once

#include "engine/core/GameObject.h"
#include "game/shell/ui/PopUpBase.h"
#include "game/ui/garage/CarCardInGarageInventory.h"
#include "game/ui/garage/SelectGarageToggleController.h"

#include <vector>

namespace Zentavo::CarSystem {
class AllCarsDatabase_SO;
class Garage_SO;
} // namespace Zentavo::CarSystem

namespace Zentavo::UI {

// The garages at a glance: pick a garage to see its cars, tap a car to move it. The garage picked
// becomes the active one when the popup goes away, reloading the garage scene when it changed.
class GarageInventoryPopup : public PopUpBase {
public:
    GarageInventoryPopup() = default;
    GarageInventoryPopup(const GarageInventoryPopup& other) = default;

    CarSystem::Garage_SO* garage_SO = nullptr;
    engine::WeakRef<SelectGarageToggleController> selectGarageToggleController;
    std::vector<engine::WeakRef<engine::GameObject>> emptyGOs;
    std::vector<engine::WeakRef<CarCardInGarageInventory>> carCards;
    CarSystem::AllCarsDatabase_SO* allCarsDatabase_SO = nullptr;
    int activeCarCount = 0;

    int SelectedGarageIndex() const { return selectedGarageIndex; }

    void FirstInit() override;
    // Closes the popup (its close button).
    void Close() { HideSelf(); }
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnDestroyInit() override;
    void SetActiveGarage(int garageIndex);

private:
    void HideCards();

    int selectedGarageIndex = -1;
};

} // namespace Zentavo::UI
