/*
 * Registers the customization assets, the item property kinds and the customization database with
 * the content loader, then installs card access to items. All of it sits in one initialiser, so
 * repeated calls cost nothing and the work happens once per process. A new asset or property type
 * needs its own line here, even when it derives from a registered one, as the rim properties do
 * from the model properties.
 */
#include "game/catalogue/customization/CustomizationAssetTypes.h"

#include "engine/assets/AssetTypes.h"
#include "game/catalogue/customization/AddressablePrefab_SO.h"
#include "game/catalogue/customization/CamberCustomizationItemProperties.h"
#include "game/catalogue/customization/Camber_SO.h"
#include "game/catalogue/customization/CarCustomizationDatabase_SO.h"
#include "game/catalogue/customization/ChangeModelCustomizationItemProperties.h"
#include "game/catalogue/customization/ChangeRimModelCustomizationItemProperties.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/Color_SO.h"
#include "game/catalogue/customization/CustomizationItemJsonConverter.h"
#include "game/catalogue/customization/DecalCustomizationItemProperties.h"
#include "game/catalogue/customization/Decal_SO.h"
#include "game/catalogue/customization/MaterialProperties_SO.h"

namespace Zentavo::CarSystem {

void RegisterCustomizationAssetTypes() {
    // The initialiser of a function-level static runs on the first call only, and the language
    // makes other threads wait until it has finished. The value itself carries no information.
    static const bool registered = [] {
        engine::AssetTypes::Register<Color_SO>("Color_SO");
        engine::AssetTypes::Register<MaterialProperties_SO>("MaterialProperties_SO");
        engine::AssetTypes::Register<Decal_SO>("Decal_SO");
        engine::AssetTypes::Register<Camber_SO>("Camber_SO");
        engine::AssetTypes::Register<AddressablePrefab_SO>("AddressablePrefab_SO");
        engine::AssetTypes::Register<ColorCustomizationItemProperties>("ColorCustomizationItemProperties");
        engine::AssetTypes::Register<DecalCustomizationItemProperties>("DecalCustomizationItemProperties");
        engine::AssetTypes::Register<CamberCustomizationItemProperties>("CamberCustomizationItemProperties");
        engine::AssetTypes::Register<ChangeModelCustomizationItemProperties>(
            "ChangeModelCustomizationItemProperties");
        engine::AssetTypes::Register<ChangeRimModelCustomizationItemProperties>(
            "ChangeRimModelCustomizationItemProperties");
        engine::AssetTypes::Register<CarCustomizationDatabase_SO>("CarCustomizationDatabase_SO");
        // Inside the same initialiser, so the access is installed once, together with the types.
        CustomizationItemJsonConverter::InstallCardAccess();
        return true;
    }();
    (void)registered;
}

} // namespace Zentavo::CarSystem
