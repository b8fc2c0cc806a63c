#pragma once

#include "engine/core/Routine.h"
#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The first scene's consent step: an approved player goes straight on ("ConsentApproved" moves the
// navigation on); anyone else is shown the consent popup first. The view is shown while the
// navigation enters its node, so the approved player's event goes out at the end of that frame,
// once the node is the one the navigation stands on.
class ConsentViewManager final : public ViewManagerBase {
public:
    void OnEnableInit() override;

private:
    static engine::Routine SendApprovedAtEndOfFrame();
};

} // namespace Zentavo::UI
