/*
 * Runs the once-only set-up before marking the element enabled.
 */
#include "game/foundation/lifecycle/ElementClassBase.h"

namespace Zentavo::Common {

void ElementClassBase::OnEnableInit() {
    DealWithFirstInit();
    enabled = true;
}

void ElementClassBase::OnDisableInit() {
    enabled = false;
}

void ElementClassBase::DealWithFirstInit() {
    if (isInited) {
        return;
    }
    FirstInit();
    // Set after FirstInit, so a set-up that throws is tried again.
    isInited = true;
}

} // namespace Zentavo::Common
