/*
 * Shows an item's thumbnail through an addressable sprite that is held just while this element is
 * enabled. Init stores the address and OnEnableInit loads it, and either may come first: Init
 * loads at once on an enabled element, and otherwise the load waits for the enable.
 */
#include "game/ui/garage/customization/CustomizationItemAddressableImageUI.h"

#include "engine/assets/address/AssetReference.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalogue/customization/CustomizationItem.h"
#include "game/catalogue/customization/CustomizationItemProperties.h"
#include "game/shell/ui/widgets/SpriteUIAddressableAtlas.h"

namespace Zentavo::UI {

namespace {

// Where no picture stands, the image keeps the card's own colour.
constexpr engine::Color NoPicture{0.173f, 0.204f, 0.259f, 1.0f};
// Opaque white, so that a sprite is drawn in its own colours.
constexpr engine::Color Picture{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

void CustomizationItemAddressableImageUI::Init(const CarSystem::CustomizationItem& item) {
    const CarSystem::CustomizationItemProperties* properties = item.GetCustomizationItemProperties();
    // ThumbnailImage may return null; that and missing properties both end as an empty address,
    // which makes the item's ID appear as text.
    const std::string* address = properties != nullptr ? properties->ThumbnailImage() : nullptr;
    assetReferenceAtlasedSprite = address != nullptr ? *address : std::string();
    if (engine::Text* name = nameText.get()) {
        name->SetText(assetReferenceAtlasedSprite.empty() ? item.IDText() : std::string());
    }
    if (Enabled()) {
        Load();
    }
}

void CustomizationItemAddressableImageUI::OnEnableInit() {
    CustomizationItemUIBase::OnEnableInit();
    // If Init has not run yet the address is empty, and Load just paints the plain card colour.
    Load();
}

void CustomizationItemAddressableImageUI::OnDisableInit() {
    CustomizationItemUIBase::OnDisableInit();
    if (SpriteUIAddressableAtlas* picture = spriteUIAddressableAtlas.get()) {
        // Gives the sprite back but keeps the address, so the next enable can load it again.
        picture->ReleaseAddressable();
    }
}

void CustomizationItemAddressableImageUI::Load() {
    SpriteUIAddressableAtlas* picture = spriteUIAddressableAtlas.get();
    if (picture == nullptr) {
        return;
    }
    // The previous sprite is released first, even when the new item has no picture, so a reused
    // element does not go on holding the old one.
    picture->ReleaseAddressable();
    const engine::AssetReferenceT<engine::Sprite> reference(assetReferenceAtlasedSprite);
    const bool hasPicture = !assetReferenceAtlasedSprite.empty() && reference.RuntimeKeyIsValid();
    if (engine::Image* image = picture->Image()) {
        image->color = hasPicture ? Picture : NoPicture;
    }
    if (hasPicture) {
        picture->Init(reference, gameObject()->name);
    }
}

void CustomizationItemAddressableImageUI::RemapReferences(const engine::CloneMap& map) {
    CustomizationItemUIBase::RemapReferences(map);
    map.Remap(spriteUIAddressableAtlas);
    map.Remap(nameText);
}

} // namespace Zentavo::UI
