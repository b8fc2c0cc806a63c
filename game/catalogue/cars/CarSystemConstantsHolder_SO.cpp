/*
 * Loads the car system's constants asset by name and gives checked access to the constant sets it
 * refers to. Callers start at Instance, then use the getters, which turn an unset reference into
 * an exception naming the field. OnEnable reports content problems early, while the getters and
 * map lookups still fail at the point of use. Text for race types and the generic maker goes
 * through translation.
 */
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"

#include "engine/assets/Resources.h"
#include "game/catalogue/CatalogueAssetTypes.h"
#include "game/catalogue/CatalogueContentCheck.h"
#include "game/catalogue/cars/CarPrefabConstants_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/foundation/constants/CarConstantsHolder_SO.h"
#include "game/foundation/constants/UnlockSystemConstants.h"
#include "game/foundation/text/LocalizationHelper.h"

#include <stdexcept>

namespace Zentavo::CarSystem {

namespace {

// Turns a nullable content reference into a C++ reference, so callers need no null tests of their
// own. The field name goes into the message to show which entry of the asset to fill in.
template <class T> const T& Required(const T* reference, std::string_view field) {
    if (reference == nullptr) {
        throw std::logic_error("CarSystemConstantsHolder_SO: \"" + std::string(field) + "\" is not set");
    }
    return *reference;
}

} // namespace

CarSystemConstantsHolder_SO* CarSystemConstantsHolder_SO::Instance() {
    // Comes before Load so that the catalogue's asset types are registered when the asset is read.
    // It runs on every call to Instance, so registration has to tolerate being repeated.
    RegisterCatalogueAssetTypes();
    // Callers get a pointer they do not own, and it is never null because a failed load throws
    // below.
    auto* holder = engine::Resources::Load<CarSystemConstantsHolder_SO>(ResourceName);
    if (holder == nullptr) {
        throw std::runtime_error("the content has no \"" + std::string(ResourceName) + "\"");
    }
    return holder;
}

const Common::UnlockSystemConstants& CarSystemConstantsHolder_SO::UnlockSystemConstants() const {
    return Required(unlockSystemConstants, "unlockSystemConstants");
}
const CashConstants_SO& CarSystemConstantsHolder_SO::CashConstants() const {
    return Required(cashConstants, "cashConstants");
}
const Common::CarConstantsHolder_SO& CarSystemConstantsHolder_SO::CarConstantsHolder() const {
    return Required(carConstantsHolder, "carConstantsHolder");
}
const CarPrefabConstants_SO& CarSystemConstantsHolder_SO::CarPrefabConstants() const {
    return Required(carPrefabConstantsSo, "carPrefabConstantsSo");
}
const RaceConstants_SO& CarSystemConstantsHolder_SO::RaceConstants() const {
    return Required(raceConstants, "raceConstants");
}

// The map holds only the last part of the translation key: an entry "X" is looked up as
// "RACE_TYPE/X". A race type without an entry throws std::out_of_range.
std::string CarSystemConstantsHolder_SO::GetRaceTypeLocalizedName(Common::RaceType raceType) const {
    return Common::LocalizationHelper::GetTranslation(std::string(raceTypePath) +
                                                      raceTypeLocalizedNames.at(raceType));
}

std::string CarSystemConstantsHolder_SO::GetManufacturerName(CarManufacturer manufacturer) const {
    // Looked up before the GENERIC test, so GENERIC needs an entry in the map like any other
    // maker.
    const std::string& name = carmanufacturerInfos.at(manufacturer).name;
    return manufacturer == CarManufacturer::GENERIC ? Common::LocalizationHelper::GetTranslation(name) : name;
}

void CarSystemConstantsHolder_SO::OnEnable() {
    // The check takes the whole holder, so it can look at references and name maps together.
    CatalogueContentCheck::Report(CatalogueContentCheck::Check(*this));
}

// These names tie the asset's content to the members and must match its spelling exactly,
// including the lower-case "m" in "carmanufacturerInfos".
void CarSystemConstantsHolder_SO::Describe(engine::reflect::Describer<CarSystemConstantsHolder_SO>& d) {
    d.Field("unlockSystemConstants", "", &CarSystemConstantsHolder_SO::unlockSystemConstants);
    d.Field("cashConstants", "", &CarSystemConstantsHolder_SO::cashConstants);
    d.Field("carConstantsHolder", "", &CarSystemConstantsHolder_SO::carConstantsHolder);
    d.Field("carModelNames", "", &CarSystemConstantsHolder_SO::carModelNames);
    d.Field("carmanufacturerInfos", "", &CarSystemConstantsHolder_SO::carmanufacturerInfos);
    d.Field("carPrefabConstantsSo", "", &CarSystemConstantsHolder_SO::carPrefabConstantsSo);
    d.Field("raceTypeLocalizedNames", "", &CarSystemConstantsHolder_SO::raceTypeLocalizedNames);
    d.Field("raceConstants", "", &CarSystemConstantsHolder_SO::raceConstants);
}

} // namespace Zentavo::CarSystem
