/*
 * Runs FirstInit before the first enable completes; later enables only set the flag.
 */
#include "game/shell/ui/ZentavoUIComponent.h"

namespace Zentavo::UI {

void ZentavoUIComponent::OnEnableInit() {
    if (!isInited) {
        FirstInit();
        isInited = true;
    }
    enabled = true;
}

void ZentavoUIComponent::OnDisableInit() {
    enabled = false;
}

} // namespace Zentavo::UI
