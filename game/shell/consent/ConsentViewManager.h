#pragma once

#include "game/shell/ui/ViewManagerBase.h"

namespace Zentavo::UI {

// The first scene's consent step: an approved player goes straight on ("ConsentApproved" moves the
// navigation on); anyone else is shown the consent popup first.
class ConsentViewManager final : public ViewManagerBase {
public:
    void OnEnableInit() override;
};

} // namespace Zentavo::UI
