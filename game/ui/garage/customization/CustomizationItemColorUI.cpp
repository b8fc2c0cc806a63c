/*
 * Paints an item's colour swatch and picks the overlay for its finish. Init sets each widget on
 * both outcomes, so an element used again for another item keeps nothing of the previous one.
 */
#include "game/ui/garage/customization/CustomizationItemColorUI.h"

#include "engine/core/CloneMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/customization/ColorCustomizationItemProperties.h"
#include "game/catalogue/customization/CustomizationItem.h"

namespace Zentavo::UI {

void CustomizationItemColorUI::Init(const CarSystem::CustomizationItem& item) {
    const auto* colour = dynamic_cast<const CarSystem::ColorCustomizationItemProperties*>(
        item.GetCustomizationItemProperties());
    engine::Image* paint = colorImage.get();
    if (paint != nullptr) {
        // The fixed dark colour stands in both for an item that is no paint and for a paint
        // without a colour asset.
        paint->color = colour != nullptr && colour->colorAndMaterial.colorSO != nullptr
                           ? colour->colorAndMaterial.colorSO->color
                           : engine::Color(0.2f, 0.23f, 0.29f, 1.0f);
    }
    // A paint without material properties counts as not matte and gets the lens, in line with the
    // metallic default used for grouping.
    bool matte = false;
    if (colour != nullptr && colour->colorAndMaterial.materialProperties != nullptr) {
        matte = colour->colorAndMaterial.materialProperties->colorMaterialType ==
                Common::ColorMaterialType::MATTE;
    }
    if (engine::Image* lens = lensImage.get()) {
        // At most one overlay is on: matte paints get the gradient, other paints the lens, and
        // items that are no paint get neither.
        lens->SetEnabled(colour != nullptr && !matte);
    }
    if (engine::Image* gradient = matteGrad.get()) {
        gradient->SetEnabled(colour != nullptr && matte);
    }
    if (engine::Text* name = nameText.get()) {
        // Wheels, spoilers, decals and cambers have no paint to show: their name stands in.
        name->SetText(colour != nullptr ? std::string() : item.IDText());
    }
}

void CustomizationItemColorUI::RemapReferences(const engine::CloneMap& map) {
    CustomizationItemUIBase::RemapReferences(map);
    map.Remap(colorImage);
    map.Remap(lensImage);
    map.Remap(matteGrad);
    map.Remap(nameText);
}

} // namespace Zentavo::UI
