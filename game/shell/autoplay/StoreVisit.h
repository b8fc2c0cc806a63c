#pragma once

#include "game/shell/autoplay/AutoplayVisit.h"

#include <string>

namespace Zentavo::Autoplay {

// The scripted player's stop at the rewards between two races: when the daily reward is ready it
// opens the daily-rewards popup, as the main menu's button does, and claims the day by tapping it;
// a reward popup that shows a closed pack is tapped open and then closed with its back button.
class StoreVisit final : public AutoplayVisit {
public:
    // How long the visit waits for a popup to show before it moves on.
    static constexpr int WaitFrames = 120;

    void Begin() override;
    bool Step(std::ostream& output) override;

    static void Register();

private:
    enum class Phase { Daily, Rewards, Done };

    bool StepDaily(std::ostream& output);
    bool StepRewards(std::ostream& output);

    Phase phase = Phase::Daily;
    int frames = 0;
    bool dailyRequested = false;
};

} // namespace Zentavo::Autoplay
