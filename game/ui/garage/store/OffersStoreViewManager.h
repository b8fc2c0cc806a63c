#pragma once

#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The store's page of special offers; its lists are its elements.
class OffersStoreViewManager final : public ViewManagerBase {};

} // namespace Zentavo::UI
