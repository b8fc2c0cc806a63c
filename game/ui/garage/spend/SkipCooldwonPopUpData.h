#pragma once

#include <memory>

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

// The running cool-down a skip popup offers to cut short.
struct SkipCooldwonPopUpData {
    std::shared_ptr<Common::UnbiasedTimerObject> unbiasedTimer;
};

} // namespace Zentavo::UI
