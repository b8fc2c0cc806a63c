#pragma once

#include "game/shell/ui/ElementBase.h"

namespace Zentavo::StoreSystem {
class StoreItem;
}

namespace Zentavo::UI {

// An extra part of a store card that needs to know the offer.
class StoreItemExtendedUI : public ElementBase {
public:
    virtual void Init(StoreSystem::StoreItem* item) = 0;

protected:
    StoreItemExtendedUI() = default;
    StoreItemExtendedUI(const StoreItemExtendedUI&) = default;
};

} // namespace Zentavo::UI
