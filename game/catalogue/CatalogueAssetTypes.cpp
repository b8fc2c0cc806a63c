/*
 * Tells the content loader which C++ type stands behind each type name of the catalogue. One call
 * registers the constants, cars, parts, race lists, races, drivers and unlock requirements, and
 * hands over to the objective and customization modules for theirs. The databases' Instance
 * methods call it before loading, so the names are known when the content is read.
 */
#include "game/catalogue/CatalogueAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/catalogue/AllCarsDatabase_SO.h"
#include "game/catalogue/AllPerformanceParts_SO.h"
#include "game/catalogue/AllRaceListHolders_SO.h"
#include "game/catalogue/Garage_SO.h"
#include "game/catalogue/cars/CarModel_SO.h"
#include "game/catalogue/cars/CarPrefabConstants_SO.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/customization/CustomizationAssetTypes.h"
#include "game/catalogue/drivers/Boss_Driver_SO.h"
#include "game/catalogue/drivers/DriverConstants_SO.h"
#include "game/catalogue/prices/CashConstants_SO.h"
#include "game/catalogue/races/Driver_SO.h"
#include "game/catalogue/races/RaceConstants_SO.h"
#include "game/catalogue/races/Race_SO_Base.h"
#include "game/catalogue/races/Track_SO.h"
#include "game/catalogue/unlock/CarClassRequirement.h"
#include "game/catalogue/unlock/CarCustomizationRequirement.h"
#include "game/catalogue/unlock/CarManufacturerRequirement.h"
#include "game/catalogue/unlock/CarModelRequirement.h"
#include "game/catalogue/unlock/CarTypeRequirement.h"
#include "game/catalogue/unlock/RaceCategoryUnlockConstants.h"
#include "game/catalogue/unlock/VPRequirement.h"
#include "game/race/objectives/ObjectiveAssetTypes.h"

namespace Zentavo::CarSystem {

void RegisterCatalogueAssetTypes() {
    // A local static is initialised once, even with several threads calling, so later calls skip
    // the lambda. If a registration throws, the static stays uninitialised and the next call runs
    // the list again from the top. Nothing called in the lambda may call this function, since
    // re-entering the initialisation is undefined.
    static const bool registered = [] {
        // The string is the name content files use in "$type"; renaming a class must leave its
        // string alone unless the content changes with it.
        engine::AssetTypes::Register<CarSystemConstantsHolder_SO>("CarSystemConstantsHolder_SO");
        engine::AssetTypes::Register<CashConstants_SO>("CashConstants_SO");
        engine::AssetTypes::Register<CarPrefabConstants_SO>("CarPrefabConstants_SO");
        engine::AssetTypes::Register<RaceConstants_SO>("RaceConstants_SO");
        // Races name their objectives, which are the race's own kinds.
        InGameSystem::Objective::RegisterObjectiveAssetTypes();
        engine::AssetTypes::Register<CarModel_SO>("CarModel_SO");
        engine::AssetTypes::Register<CarDatabase_SO>("CarDatabase_SO");
        engine::AssetTypes::Register<AllCarsDatabase_SO>("AllCarsDatabase_SO");
        engine::AssetTypes::Register<Garage_SO>("Garage_SO");
        engine::AssetTypes::Register<PerformancePart>("PerformancePart");
        engine::AssetTypes::Register<AllPerformanceParts_SO>("AllPerformanceParts_SO");
        engine::AssetTypes::Register<RaceCategoryListHolder_SO>("RaceCategoryListHolder_SO");
        // Each derived list kind needs its own entry; the content check tells a time-limited list
        // apart by dynamic_cast, so the object must really be of that type.
        engine::AssetTypes::Register<MoneyGrinderRaceCategoryListHolder_SO>(
            "MoneyGrinderRaceCategoryListHolder_SO");
        engine::AssetTypes::Register<TimeLimitedRaceCategoryListHolder_SO>(
            "TimeLimitedRaceCategoryListHolder_SO");
        engine::AssetTypes::Register<RandomCarRaceCategoryListHolder_SO>(
            "RandomCarRaceCategoryListHolder_SO");
        engine::AssetTypes::Register<AllRaceListHolders_SO>("AllRaceListHolders_SO");
        engine::AssetTypes::Register<Race_SO>("Race_SO");
        // Race_SO and RandomTrack_Race_SO keep their tracks in different fields, track and
        // trackList, so the two kinds need separate names.
        engine::AssetTypes::Register<RandomTrack_Race_SO>("RandomTrack_Race_SO");
        engine::AssetTypes::Register<Track_SO>("Track_SO");
        engine::AssetTypes::Register<Driver_SO>("Driver_SO");
        RegisterCustomizationAssetTypes();
        engine::AssetTypes::Register<Boss_Driver_SO>("Boss_Driver_SO");
        engine::AssetTypes::Register<DriverConstants_SO>("DriverConstants_SO");
        engine::AssetTypes::Register<RaceCategoryUnlockConstants>("RaceCategoryUnlockConstants");
        engine::AssetTypes::Register<CarClassRequirement>("CarClassRequirement");
        engine::AssetTypes::Register<CarTypeRequirement>("CarTypeRequirement");
        engine::AssetTypes::Register<CarManufacturerRequirement>("CarManufacturerRequirement");
        engine::AssetTypes::Register<CarModelRequirement>("CarModelRequirement");
        engine::AssetTypes::Register<VPRequirement>("VPRequirement");
        engine::AssetTypes::Register<CarCustomizationRequirement>("CarCustomizationRequirement");
        // The value itself is not used; the lambda returns something only so that a static can be
        // initialised from it.
        return true;
    }();
    (void)registered;
}

} // namespace Zentavo::CarSystem
