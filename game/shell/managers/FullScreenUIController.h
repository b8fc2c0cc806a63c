#pragma once

#include "game/shell/managers/UIOnlyCameraRestriction.h"

namespace Zentavo::Managers {

// Stops the main camera drawing the 3D world while a full-screen view is open: from the end of the
// frame in which the first such view opens it draws only the UI layer, and its own mask comes back
// when the last one closes. A scene change with a view open restricts the new scene's camera too.
class FullScreenUIController final : public UIOnlyCameraRestriction {
public:
    FullScreenUIController();

private:
    void Restrict() override;
    void Revert() override;

    int originalLayerMask = -1;
};

} // namespace Zentavo::Managers
