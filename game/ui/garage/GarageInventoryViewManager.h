#pragma once

#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The garage inventory view: its elements do the work, the view adds nothing of its own.
class GarageInventoryViewManager : public ViewManagerBase {
public:
    GarageInventoryViewManager() = default;
    GarageInventoryViewManager(const GarageInventoryViewManager& other) = default;
};

} // namespace Zentavo::UI
