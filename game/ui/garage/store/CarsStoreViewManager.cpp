/*
 * Builds one button per car maker from the catalogue and then drives those buttons along with the
 * page. FirstInit creates them through the prefab factory and keeps weak references, and the
 * enable and disable steps pass the page's state on to the buttons that still exist. Without a
 * catalogue, a parent or a factory the list stays empty and the page works without maker buttons.
 */
#include "game/ui/garage/store/CarsStoreViewManager.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/cars/CarDatabase_SO.h"
#include "game/ui/garage/store/AllCarStoreManufacturerSetterButton.h"

#include <algorithm>

namespace Zentavo::UI {

void CarsStoreViewManager::FirstInit() {
    ViewManagerBase::FirstInit();
    const CarSystem::AllCarsDatabase_SO* cars = CarSystem::AllCarsDatabase_SO::Instance();
    engine::Transform* parent = carManufacturerParent.get();
    if (cars == nullptr || parent == nullptr || !allCarStoreManufacturerSetterButtonPrefab) {
        return;
    }
    // Keeps the order of first appearance: cars of makers A, B, A give two buttons, A then B.
    std::vector<CarSystem::CarManufacturer> seen;
    for (const CarSystem::CarDatabase_SO* car : cars->Items()) {
        if (car == nullptr || std::find(seen.begin(), seen.end(), car->Manufacturer()) != seen.end()) {
            continue;
        }
        // The maker is noted before its button is made, so a factory that returns nullptr is not
        // asked again for that maker's next car.
        seen.push_back(car->Manufacturer());
        if (AllCarStoreManufacturerSetterButton* button = allCarStoreManufacturerSetterButtonPrefab(parent)) {
            button->Init(car->Manufacturer());
            carManufacturers.emplace_back(button);
        }
    }
}

void CarsStoreViewManager::OnEnableInit() {
    ViewManagerBase::OnEnableInit();
    for (const auto& button : carManufacturers) {
        if (AllCarStoreManufacturerSetterButton* alive = button.get()) {
            alive->OnEnableInit();
        }
    }
}

void CarsStoreViewManager::OnDisableInit() {
    ViewManagerBase::OnDisableInit();
    for (const auto& button : carManufacturers) {
        // A button that is already disabled is skipped, so its disable step does not run twice.
        if (AllCarStoreManufacturerSetterButton* alive = button.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

void CarsStoreViewManager::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    map.Remap(carManufacturerParent);
    for (auto& button : carManufacturers) {
        map.Remap(button);
    }
}

} // namespace Zentavo::UI
