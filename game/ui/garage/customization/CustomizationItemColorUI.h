#pragma once

#include "engine/core/WeakRef.h"
#include "game/ui/garage/customization/CustomizationItemUIBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Zentavo::UI {

// A colour item's picture: the paint itself, with a gloss lens for shiny finishes and a soft
// gradient for matte ones. Items without a colour show their name instead.
class CustomizationItemColorUI final : public CustomizationItemUIBase {
public:
    engine::WeakRef<engine::Image> colorImage;
    engine::WeakRef<engine::Image> lensImage;
    engine::WeakRef<engine::Image> matteGrad;
    engine::WeakRef<engine::Text> nameText;

    void Init(const CarSystem::CustomizationItem& item) override;

protected:
    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::UI
