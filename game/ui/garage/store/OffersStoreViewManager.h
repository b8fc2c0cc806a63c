#pragma once

#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The store's page of special offers; its cards, each standing for one offer of its own, are its
// elements.
class OffersStoreViewManager final : public ViewManagerBase {};

} // namespace Zentavo::UI
