#pragma once

#include "engine/core/WeakRef.h"
#include "game/ui/garage/customization/CustomizationItemUIBase.h"

#include <string>

namespace engine {
class Text;
}

namespace Zentavo::UI {

class SpriteUIAddressableAtlas;

// An item's picture loaded by its address (wheels, spoilers, cambers): loaded while the picture is
// enabled and given back when it is disabled. An item without a picture shows its name instead.
class CustomizationItemAddressableImageUI final : public CustomizationItemUIBase {
public:
    CustomizationItemAddressableImageUI() = default;
    CustomizationItemAddressableImageUI(const CustomizationItemAddressableImageUI& other)
        : CustomizationItemUIBase(other), spriteUIAddressableAtlas(other.spriteUIAddressableAtlas),
          nameText(other.nameText) {}

    engine::WeakRef<SpriteUIAddressableAtlas> spriteUIAddressableAtlas;
    engine::WeakRef<engine::Text> nameText;
    // The address of the item's picture; empty for an item without one.
    std::string assetReferenceAtlasedSprite;

    void Init(const CarSystem::CustomizationItem& item) override;
    void OnEnableInit() override;
    void OnDisableInit() override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Load();
};

} // namespace Zentavo::UI
