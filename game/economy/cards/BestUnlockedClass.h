#pragma once

#include "game/foundation/common/CarEnums.h"

namespace Zentavo::StoreSystem {

// The highest car class the player has opened: E always, any higher class once the career list of
// the class below it is finished.
class BestUnlockedClass {
public:
    static Common::CarClass Get();
};

} // namespace Zentavo::StoreSystem
