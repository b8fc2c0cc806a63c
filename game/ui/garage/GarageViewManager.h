#pragma once

#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The garage view: everything it shows is driven by its elements, so it adds nothing to the view.
class GarageViewManager : public ViewManagerBase {
public:
    GarageViewManager() = default;
    GarageViewManager(const GarageViewManager& other) = default;
};

} // namespace Zentavo::UI
