#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/cars/CarAddressableHolder.h"
#include "game/foundation/common/CarEnums.h"

#include <string>

namespace Zentavo::CarSystem {

class CarSound_SO;

// One car model: its class, maker and model, and the templates spawned for each race type. A model
// stands in the catalogue as up to three cars, one per race type. Designer data, never saved.
class CarModel_SO : public engine::DataAsset {
public:
    Common::CarClass carClass = Common::CarClass::E;
    CarSystem::CarManufacturer carManufacturer = CarManufacturer::GENERIC;
    CarSystem::CarModel carModel = CarModel::AMG;
    // The engine sound of the model.
    CarSystem::CarSound_SO* carSoundSo = nullptr;
    CarAddressableHolder streetAddressable;
    CarAddressableHolder driftAddressable;
    CarAddressableHolder dragAddressable;

    Common::CarClass CarClass() const { return carClass; }
    CarSystem::CarManufacturer CarManufacturer() const { return carManufacturer; }
    CarSystem::CarModel CarModel() const { return carModel; }
    CarSystem::CarSound_SO* CarSound_SO() const { return carSoundSo; }

    // DRAG takes the drag templates, DRIFT the drift ones, anything else the street ones.
    const CarAddressableHolder& GetAddressableHolder(Common::RaceType raceType) const;
    const std::string& GetAddressable(Common::RaceType raceType, bool isPlayer) const;

    // The maker's display name, "" when it has none; throws std::out_of_range for a maker the
    // constants do not list.
    std::string CarBrandString() const;
    std::string CarModelString() const;
    std::string CarBrandSmallLogo() const;

    static void Describe(engine::reflect::Describer<CarModel_SO>& d);
};

} // namespace Zentavo::CarSystem
