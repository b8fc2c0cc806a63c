/*
 * Shows a maker's icon and name and, when tapped, writes a maker filter into the store view's
 * shared data. Init must set the maker first, or a tap filters by GENERIC.
 */
#include "game/ui/garage/store/AllCarStoreManufacturerSetterButton.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/ui/garage/store/AllCarsStoreViewManager.h"

namespace Zentavo::UI {

void AllCarStoreManufacturerSetterButton::Init(CarSystem::CarManufacturer manufacturer) {
    // Stored ahead of the early returns, so the tap filters by the right maker even when there is
    // no icon or name to show.
    carManufacturer = manufacturer;
    const CarSystem::CarSystemConstantsHolder_SO* constants =
        CarSystem::CarSystemConstantsHolder_SO::Instance();
    if (constants == nullptr) {
        return;
    }
    const auto& infos = constants->CarmanufacturerInfos();
    const auto info = infos.find(manufacturer);
    if (info == infos.end()) {
        return;
    }
    if (engine::Image* icon = buttonText.get()) {
        icon->SetSpriteName(info->second.SmallIcon());
    }
    if (engine::Text* name = nameText.get()) {
        name->SetText(constants->GetManufacturerName(manufacturer));
    }
}

void AllCarStoreManufacturerSetterButton::OnClick() {
    Button_Base::OnClick();
    AllCarsStoreData filter;
    filter.UseCarManufacturerAsFilter = true;
    filter.CarManufacturer = carManufacturer;
    // Replacing the whole struct also clears the class filter, override list and remembered car,
    // so the list starts at its first car.
    AllCarsStoreViewManager::SharedData = filter;
}

void AllCarStoreManufacturerSetterButton::RemapReferences(const engine::CloneMap& map) {
    Button_Base::RemapReferences(map);
    map.Remap(buttonText);
    map.Remap(nameText);
}

} // namespace Zentavo::UI
