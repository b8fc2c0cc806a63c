#pragma once

#include "game/shell/ui/ElementBase.h"

namespace Zentavo::CarSystem {
class CustomizationItem;
}

namespace Zentavo::UI {

// The picture of one customization item on its toggle or on a reward card.
class CustomizationItemUIBase : public ElementBase {
public:
    virtual void Init(const CarSystem::CustomizationItem& item) = 0;

protected:
    CustomizationItemUIBase() = default;
    CustomizationItemUIBase(const CustomizationItemUIBase&) = default;
};

} // namespace Zentavo::UI
