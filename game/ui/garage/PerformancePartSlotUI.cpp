/*
 * Fills a part chip from a performance part and shows how many copies of it are free. Init looks
 * up the part's rarity, class colour and maker in shared constant tables and writes what it finds
 * to the widgets; a widget that is not set or a key that is not in its table is skipped.
 * EnableAnimation is separate, so filling a chip does not start the fitting effect or its sound.
 */
#include "game/ui/garage/PerformancePartSlotUI.h"

#include "engine/core/CloneMap.h"
#include "game/catalogue/cars/CarSystemConstantsHolder_SO.h"
#include "game/catalogue/parts/PerformancePart.h"
#include "game/foundation/audio/AudioPlayerUI_SO.h"
#include "game/foundation/common/EnumTable.h"
#include "game/foundation/constants/UIElementsConstantsHolder_SO.h"

#include <string>

namespace Zentavo::UI {

void PerformancePartSlotUI::Init(const CarSystem::PerformancePart& part) {
    const auto& ui = Common::UIElementsConstantsHolder_SO::Instance();
    if (engine::Text* text = classText.get()) {
        text->SetText(std::string(Common::EnumName(part.CarClass())));
    }
    if (engine::Image* background = classBG.get()) {
        if (const auto colour = ui.CarClassColorsDict().find(part.CarClass());
            colour != ui.CarClassColorsDict().end()) {
            background->color = colour->second;
        }
    }
    const auto rarity = ui.RarityDict().find(part.Rarity());
    if (rarity != ui.RarityDict().end()) {
        // An empty sprite name leaves the image as it is, while the rarity text is still set.
        if (engine::Image* image = rarityImage.get();
            image != nullptr && !rarity->second.PerformancePartRaritySprite.empty()) {
            image->SetSpriteName(rarity->second.PerformancePartRaritySprite);
        }
        if (engine::Text* text = rarityText.get()) {
            text->SetText(rarity->second.LocalizedString());
        }
    }
    const auto& makers = CarSystem::CarSystemConstantsHolder_SO::Instance()->CarmanufacturerInfos();
    if (const auto maker = makers.find(part.CarManufacturer()); maker != makers.end()) {
        if (engine::Text* text = manufacturerText.get()) {
            text->SetText(CarSystem::CarSystemConstantsHolder_SO::Instance()->GetManufacturerName(
                part.CarManufacturer()));
        }
        if (engine::Image* icon = manufacturerIcon.get();
            icon != nullptr && !maker->second.smallIcon.empty()) {
            icon->SetSpriteName(maker->second.smallIcon);
        }
    }
}

void PerformancePartSlotUI::EnableAnimation(bool value) {
    if (engine::GameObject* effect = appliedVfx.get()) {
        effect->SetActive(value);
    }
    // Only switching on plays the sound, so a slot being cleared can switch the effect off in
    // silence.
    if (value) {
        if (auto* audio = Common::AudioPlayerUI_SO::Instance()) {
            audio->PlayInstallPerformancePart();
        }
    }
}

// Each reference the class declares has its line here; a new one needs one too, so that a cloned
// chip works on its own children.
void PerformancePartSlotUI::RemapReferences(const engine::CloneMap& map) {
    map.Remap(classText);
    map.Remap(rarityText);
    map.Remap(classBG);
    map.Remap(rarityImage);
    map.Remap(performancePartIcon);
    map.Remap(manufacturerIcon);
    map.Remap(manufacturerText);
    map.Remap(appliedVfx);
}

void PerformancePartDetailUI::Init(const CarSystem::PerformancePart& part) {
    if (engine::Text* text = countText.get()) {
        // With a total of 3 and 1 in use the text reads "x2"; with 1 and 1 it reads "x0".
        text->SetText("x" + std::to_string(part.TotalCount() - part.UseCount()));
    }
}

} // namespace Zentavo::UI
