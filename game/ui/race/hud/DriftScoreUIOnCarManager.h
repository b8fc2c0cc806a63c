#pragma once

#include "game/ui/race/hud/DriftScoreUIOnCar.h"

#include <array>
#include <string>

namespace Zentavo::Common {
class AudioPlayerRace_SO;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::UI {

// The drift score by the player's car, made when the car spawns: the side the car turns towards
// shows the running score and the multiplier, the other fades out; both fade out when no drift
// chain is running. The counter sounds follow the score: a loop while it climbs, one end sound
// when it stops.
class DriftScoreUIOnCarManager {
public:
    static constexpr float FadePerSecond = 2.0f;

    Common::FloatVariable* DriftScore = nullptr;
    Common::FloatVariable* AngularVelY = nullptr;
    Common::FloatVariable* DriftScoreMultiplierTimer = nullptr;
    Common::FloatVariable* DriftScoreMultiplier = nullptr;
    Common::AudioPlayerRace_SO* audioPlayerRaceSo = nullptr;

    DriftScoreUIOnCarManager(Common::FloatVariable* driftScore, Common::FloatVariable* angularVelY,
                             float nextMultiplierTime, Common::FloatVariable* multiplierTimer,
                             Common::FloatVariable* multiplier,
                             const RacingSystem::UI::DriftProgressorHolder& left,
                             const RacingSystem::UI::DriftProgressorHolder& right,
                             Common::AudioPlayerRace_SO* audioPlayerRace);

    void SetTexts(float deltaTime);
    void HideBoth();
    void HideProgressors();
    void SetNitro(bool on);
    void PlayCounterEnd();

    DriftScoreUIOnCar& Left() { return sides[0]; }
    DriftScoreUIOnCar& Right() { return sides[1]; }
    bool IsShowingRight() const { return isShowingRight; }

private:
    DriftScoreUIOnCar& Shown() { return isShowingRight ? sides[1] : sides[0]; }
    static float Read(const Common::FloatVariable* variable, float fallback);

    std::array<DriftScoreUIOnCar, 2> sides;
    float tempDriftScoreFlag = 0.0f;
    float tempDriftScoreMultiplier = 0.0f;
    bool isDriftCounterLoopPlaying = false;
    bool isDriftTextCounterEndPlayed = true;
    bool isShowingRight = false;
};

} // namespace Zentavo::UI
