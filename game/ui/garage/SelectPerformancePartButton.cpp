/*
 * Keeps the car given to SetCarDatabase and, on a click, makes it the active car before running
 * backAction, so the callback already finds the new car active.
 */
#include "game/ui/garage/SelectPerformancePartButton.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"

namespace Zentavo::UI {

void SelectPerformancePartButton::SetCarDatabase(CarSystem::CarDatabase_SO* car, bool interactable) {
    carDatabase = car;
    if (engine::Text* text = carNameText.get()) {
        // A null car blanks the name, and a click then does no more than the base button does.
        text->SetText(car != nullptr ? car->CarName() : std::string());
    }
    SetInteractable(interactable);
}

void SelectPerformancePartButton::OnClick() {
    Button_Base::OnClick();
    if (carDatabase == nullptr) {
        return;
    }
    if (CarSystem::AllCarsDatabase_SO* allCars = CarSystem::AllCarsDatabase_SO::Instance()) {
        allCars->SetActiveCar(carDatabase);
    }
    if (backAction) {
        backAction();
    }
}

void SelectPerformancePartButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(carNameText);
}

} // namespace Zentavo::UI
