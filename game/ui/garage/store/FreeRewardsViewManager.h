#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The free-rewards page: its elements with per-frame work (the ladder's countdown) are ticked while
// the page is shown.
class FreeRewardsViewManager final : public ViewManagerBase, public Interface::IUpdateInit {
public:
    void UpdateInit(float deltaTime) override;
};

} // namespace Zentavo::UI
