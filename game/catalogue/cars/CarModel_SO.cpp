/*
 * Picks the spawn templates of a car model by race type and driver, and looks up its display names
 * and logo in the shared constants. The model stores only enum values for maker and model, so the
 * texts live in one place for all cars.
 */
#include "game/catalogue/cars/CarModel_SO.h"

#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/vehicle/sound/CarSound_SO.h"

namespace Zentavo::CarSystem {

const CarAddressableHolder& CarModel_SO::GetAddressableHolder(Common::RaceType raceType) const {
    switch (raceType) {
    case Common::RaceType::DRAG:
        return dragAddressable;
    case Common::RaceType::DRIFT:
        return driftAddressable;
    default:
        return streetAddressable;
    }
}

// The result refers to a string inside this model, so it stays valid only as long as the model
// does. For DRAG with isPlayer false it is dragAddressable's aiAssetReference.
const std::string& CarModel_SO::GetAddressable(Common::RaceType raceType, bool isPlayer) const {
    const CarAddressableHolder& holder = GetAddressableHolder(raceType);
    return isPlayer ? holder.playerAssetReference : holder.aiAssetReference;
}

// Instance throws when the asset is missing, so its result is dereferenced without a null test.
std::string CarModel_SO::CarBrandString() const {
    return CarSystemConstantsHolder_SO::Instance()->CarmanufacturerInfos().at(carManufacturer).name;
}

// Throws std::out_of_range for a model that the constants do not list.
std::string CarModel_SO::CarModelString() const {
    return CarSystemConstantsHolder_SO::Instance()->CarModelNames().at(carModel);
}

std::string CarModel_SO::CarBrandSmallLogo() const {
    return CarSystemConstantsHolder_SO::Instance()->CarmanufacturerInfos().at(carManufacturer).smallIcon;
}

void CarModel_SO::Describe(engine::reflect::Describer<CarModel_SO>& d) {
    d.Field("carClass", "", &CarModel_SO::carClass);
    d.Field("carManufacturer", "", &CarModel_SO::carManufacturer);
    d.Field("carModel", "", &CarModel_SO::carModel);
    d.Field("carSoundSo", "", &CarModel_SO::carSoundSo);
    d.Field("streetAddressable", "", &CarModel_SO::streetAddressable);
    d.Field("driftAddressable", "", &CarModel_SO::driftAddressable);
    d.Field("dragAddressable", "", &CarModel_SO::dragAddressable);
}

} // namespace Zentavo::CarSystem
