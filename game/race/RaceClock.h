#pragma once

#include "engine/core/MonoBehaviour.h"

#include <vector>

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

class ActiveRaceVariablesHolder_SO;

// The race's clock, for every race type and with or without a screen that shows it.
//
// Rules of use:
//   - The race driver resets it when the race scene is created: the race time goes to 0 and every
//     car's finish values are cleared, so nothing of the last race carries over.
//   - It counts from the race start until the game-over screens begin. With a drift-score
//     objective it counts down from the objective's race length, and when the time left falls
//     below 0 it ends the race for the player, once.
//   - The race HUD shows CurrentTime(); it does not advance the time itself.
class RaceClock : public engine::MonoBehaviour {
public:
    RaceClock() = default;
    RaceClock(const RaceClock& other) = default;
    ~RaceClock() override;

    bool isRaceStarted = false;
    bool countBackwards = false;
    float endTimer = 0.0f;
    bool isRaceOverEventSent = false;

    void ResetForRace(ActiveRaceVariablesHolder_SO* holder,
                      KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* player,
                      const std::vector<KARVOTranslator::ActiveCarKARVOVariablesHolder_SO*>& opponents);
    // The time shown: the time left when counting down, else the race time.
    float CurrentTime() const;
    void UpdateInit(float deltaTime);
    void OnDisableInit();
    void EventManager_OnRaceStarted();

private:
    ActiveRaceVariablesHolder_SO* holder = nullptr;
};

} // namespace Zentavo::InGameSystem
