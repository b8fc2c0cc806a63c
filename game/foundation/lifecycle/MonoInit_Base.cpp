/*
 * Guards FirstInit with isInited, whichever entry point comes first.
 */
#include "game/foundation/lifecycle/MonoInit_Base.h"

namespace Zentavo::Common {

void MonoInit_Base::OnEnableInit() {
    DealWithFirstInit();
}

void MonoInit_Base::DealWithFirstInit() {
    if (isInited) {
        return;
    }
    FirstInit();
    // Stays false if FirstInit throws.
    isInited = true;
}

} // namespace Zentavo::Common
