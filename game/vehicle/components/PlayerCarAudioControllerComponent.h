#pragma once

#include "game/vehicle/components/CarComponent.h"

namespace Zentavo::InGameSystem {

// Fades the player's car audio: in when the car is enabled, out while the game is paused, and
// out slowly when the race ends.
class PlayerCarAudioControllerComponent : public CarComponent {
public:
    static constexpr float pauseFadeSeconds = 0.4f;
    static constexpr float raceEndFadeSeconds = 2.0f;

    PlayerCarAudioControllerComponent() = default;
    PlayerCarAudioControllerComponent(const PlayerCarAudioControllerComponent& other) = default;

    void OnEnableInit() override;
    void OnDisableInit() override;

private:
    void OnPauseGame(bool paused);
    void OnRaceEnd();
};

} // namespace Zentavo::InGameSystem
