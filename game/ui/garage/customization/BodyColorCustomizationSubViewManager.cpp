/*
 * Sorts a body paint into a display group by its material type, whose value the grouped base class
 * uses as an index into its holders.
 */
#include "game/ui/garage/customization/BodyColorCustomizationSubViewManager.h"

#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"

namespace Zentavo::UI {

int BodyColorCustomizationSubViewManager::GetGroupEnum(const CarSystem::CustomizationItem& item) const {
    const auto* colour = dynamic_cast<const CarSystem::ColorCustomizationItemProperties*>(
        item.GetCustomizationItemProperties());
    // A dynamic_cast of null gives null, so an item without properties takes this branch too.
    if (colour == nullptr || colour->colorAndMaterial.materialProperties == nullptr) {
        return static_cast<int>(Common::ColorMaterialType::METALLIC);
    }
    return static_cast<int>(colour->colorAndMaterial.materialProperties->colorMaterialType);
}

} // namespace Zentavo::UI
