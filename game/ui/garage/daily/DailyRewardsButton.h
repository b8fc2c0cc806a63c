#pragma once

#include "game/shell/ui/Button_Base.h"

#include <memory>

namespace Zentavo::Common {
class UnbiasedTimerObject;
}

namespace Zentavo::UI {

// The main menu's daily-rewards button: on its first set-up in a visit of the main menu it offers
// the popup by itself when the cool-down is over; a tap opens it at any time.
class DailyRewardsButton final : public Button_Base {
public:
    static constexpr int AutomaticPriority = 101;
    static constexpr int ButtonPriority = 99;

    void FirstInit() override;
    void OnClick() override;

private:
    static void Queue(int priority, bool onlyOnce);

    std::shared_ptr<Common::UnbiasedTimerObject> dailyRewardsTimer;
};

} // namespace Zentavo::UI
