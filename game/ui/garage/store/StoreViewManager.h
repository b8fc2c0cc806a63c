#pragma once

#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The store's main page; its lists and widgets are its elements.
class StoreViewManager final : public ViewManagerBase {};

} // namespace Zentavo::UI
