#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Reflect.h"
#include "game/catalogue/CatalogueEnums.h"
#include "game/catalogue/cars/CarAddressableHolder.h"
#include "game/foundation/common/CarEnums.h"

#include <map>
#include <string>
#include <string_view>

namespace Zentavo::Common {
class CarConstantsHolder_SO;
class UnlockSystemConstants;
} // namespace Zentavo::Common

namespace Zentavo::CarSystem {

class CashConstants_SO;
class CarPrefabConstants_SO;
class RaceConstants_SO;

// The constants of the car system: card thresholds, cash tables, the car tuning tables, display
// names of models, makers and race types, and the race constants. Designer data, never saved; loaded
// on first use of Instance from the content asset "CarSystemConstantsHolder_SO". A model, maker or race
// type without an entry in these maps is a data error (std::out_of_range).
class CarSystemConstantsHolder_SO : public engine::DataAsset {
public:
    static constexpr std::string_view ResourceName = "CarSystemConstantsHolder_SO";
    static constexpr std::string_view raceTypePath = "RACE_TYPE/";

    // Throws std::runtime_error when the content has no such asset.
    static CarSystemConstantsHolder_SO* Instance();

    // Each throws std::logic_error when the content left the reference unset.
    const Common::UnlockSystemConstants& UnlockSystemConstants() const;
    const CashConstants_SO& CashConstants() const;
    const Common::CarConstantsHolder_SO& CarConstantsHolder() const;
    const CarPrefabConstants_SO& CarPrefabConstants() const;
    const RaceConstants_SO& RaceConstants() const;
    const std::map<CarModel, std::string>& CarModelNames() const { return carModelNames; }
    const std::map<CarManufacturer, CarManufacturerInfo>& CarmanufacturerInfos() const {
        return carmanufacturerInfos;
    }
    const std::map<Common::RaceType, std::string>& RaceTypeLocalizedNames() const {
        return raceTypeLocalizedNames;
    }

    std::string GetRaceTypeLocalizedName(Common::RaceType raceType) const;
    // GENERIC's name is a translation key; every other maker's name is shown as it stands.
    std::string GetManufacturerName(CarManufacturer manufacturer) const;

    // Checks the content and logs what is wrong with it.
    void OnEnable() override;

    static void Describe(engine::reflect::Describer<CarSystemConstantsHolder_SO>& d);

    Common::UnlockSystemConstants* unlockSystemConstants = nullptr;
    CashConstants_SO* cashConstants = nullptr;
    Common::CarConstantsHolder_SO* carConstantsHolder = nullptr;
    std::map<CarModel, std::string> carModelNames;
    std::map<CarManufacturer, CarManufacturerInfo> carmanufacturerInfos;
    CarPrefabConstants_SO* carPrefabConstantsSo = nullptr;
    std::map<Common::RaceType, std::string> raceTypeLocalizedNames;
    RaceConstants_SO* raceConstants = nullptr;
};

} // namespace Zentavo::CarSystem
