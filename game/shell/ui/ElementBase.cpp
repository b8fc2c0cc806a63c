/*
 * Runs FirstInit on the first enable only; disabling keeps isInited, so later enables skip it.
 */
#include "game/shell/ui/ElementBase.h"

namespace Zentavo::UI {

void ElementBase::OnEnableInit() {
    if (!isInited) {
        FirstInit();
        isInited = true;
    }
    enabled = true;
}

void ElementBase::OnDisableInit() {
    enabled = false;
}

} // namespace Zentavo::UI
