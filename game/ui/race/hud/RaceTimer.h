#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBaseUpdate.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace Zentavo::InGameSystem {
class RaceClock;
}

namespace Zentavo::UI {

// The race time at the top of the HUD: minutes, seconds and hundredths, counting down in a race
// against a drift-score clock. The race's clock keeps and advances the time (and ends a count-down
// race); the timer only shows it.
class RaceTimer final : public ElementBaseUpdate {
public:
    engine::WeakRef<InGameSystem::RaceClock> raceClock;
    engine::WeakRef<engine::Text> timerMinText;
    engine::WeakRef<engine::Text> timerSecText;
    engine::WeakRef<engine::Text> timerMiliText;
    std::vector<engine::WeakRef<engine::GameObject>> otherRelatedTransformsToShow;

    RaceTimer() = default;
    RaceTimer(const RaceTimer&) = default;

    // The three texts of a time in seconds; a negative time shows "00" in each.
    static std::array<std::string, 3> TimerTexts(float seconds);

    void FirstInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void UpdateInit(float deltaTime) override;

private:
    void ShowTime();
    void SetShown(bool shown);
};

} // namespace Zentavo::UI
