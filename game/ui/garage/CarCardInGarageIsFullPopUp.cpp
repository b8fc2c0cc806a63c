/*
 * Swaps the moving car from the popup's data with the car on this card, saves the garages, then
 * reports the swap.
 */
#include "game/ui/garage/CarCardInGarageIsFullPopUp.h"

#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/foundation/save/SaveManager.h"
#include "game/services/AnalyticsManager.h"

namespace Zentavo::UI {

void CarCardInGarageIsFullPopUp::OnDisableInit() {
    CarUI_ElementBase::OnDisableInit();
    carInfoBaseUI.OnDisableInitInternal();
}

void CarCardInGarageIsFullPopUp::SetActiveCarValues() {
    carDatabase = activeCar;
    carInfoBaseUI.Init(activeCar);
}

void CarCardInGarageIsFullPopUp::OnClick() {
    CarSystem::CarDatabase_SO* moving = garageIsFullPopUpData.carDatabase;
    // Fetched on the first tap unless already set, and kept for later ones.
    if (garage_SO == nullptr) {
        garage_SO = CarSystem::Garage_SO::Instance();
    }
    // Nothing is swapped, saved or logged when either car or the garage object is absent, or when
    // the card shows the moving car itself.
    if (moving == nullptr || carDatabase == nullptr || carDatabase == moving || garage_SO == nullptr) {
        return;
    }
    garage_SO->SwapCar(moving->IdText(), carDatabase->IdText(), garageIsFullPopUpData.carGarageIndex,
                       garageIsFullPopUpData.selectedGarageIndex, moving);
    // The swap is written at once: a garage is never left half-moved.
    SaveSystem::SaveManager::Instance().SaveGarageVariables();
    // Called after saving, so the listener sees the swap already written.
    if (onSwapped) {
        onSwapped();
    }
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        // Logged counting from one: index 0 is reported as garage 1.
        analytics->LogGarageMove(garageIsFullPopUpData.selectedGarageIndex + 1);
    }
}

} // namespace Zentavo::UI
