#pragma once

#include "game/ui/garage/customization/CustomizationGroupedSubViewManager.h"

namespace Zentavo::UI {

// The body paint tab: metallic, gradient and matte paints in their own groups.
class BodyColorCustomizationSubViewManager final : public CustomizationGroupedSubViewManager {
public:
    BodyColorCustomizationSubViewManager() = default;
    BodyColorCustomizationSubViewManager(const BodyColorCustomizationSubViewManager&) = default;

    // The paint's finish; metallic for a paint that names none.
    int GetGroupEnum(const CarSystem::CustomizationItem& item) const override;
};

} // namespace Zentavo::UI
