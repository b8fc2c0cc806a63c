#pragma once

#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

// Opens the skip popup for the running cool-down it was given; without one a click only sounds.
class SkipCooldownButton final : public Button_Base {
public:
    void SetTimer(std::shared_ptr<Common::UnbiasedTimerObject> timer) { unbiasedTimer = std::move(timer); }
    const std::shared_ptr<Common::UnbiasedTimerObject>& Timer() const { return unbiasedTimer; }

    void OnClick() override;

private:
    std::shared_ptr<Common::UnbiasedTimerObject> unbiasedTimer;
};

} // namespace Zentavo::UI
