#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "game/race/RaceSceneInterfaces.h"
#include "game/race/drift/DriftStatCalculator.h"

// Drift scoring: points per second while the car drifts fast enough, a multiplier that climbs one
// step for every few seconds of unbroken drifting up to the car's cap, a grace period after the
// drift stops, and a banked race total.
//
// Rules of use:
//   - The drift race manager calls Init once when the player's car is set up, then
//     UpdateAfterRaceStarted every frame of the running race; nothing scores before the race-started
//     event has arrived.
//   - Results go to the car's live values: the base and final score of the current segment, the
//     multiplier and its step progress, and the banked total (which only grows).
//   - Every ending of a segment (side change, grace run out, collision, reset of this car, race
//     end) banks it at its current multiplier: no event loses points already scored.
//   - Only this car's own reset counts; other cars' resets do not touch its score.
//   - A scorer that no drift race has set up (a car raced in another race type) stays idle.

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class BoolVariable;
class FloatVariable;
} // namespace Zentavo::Common

namespace Zentavo::InGameSystem {

// The player's drift score; see the banner above.
class DriftScoreCalculator : public engine::MonoBehaviour, public IDriftScoreCalculator {
public:
    static constexpr float MinSpeedThresholdForDrift = 20.0f;
    // A hit above this speed, or at a drift angle above the next value, ends the segment.
    static constexpr float CollisionSpeedThreshold = 40.0f;
    static constexpr float CollisionDriftAngleThreshold = 95.0f;
    // Seconds after a reset during which hits do not count.
    static constexpr float ResetGraceTime = 1.0f;
    static constexpr const char* ResetLayerName = "ResetLayer";
    static constexpr const char* DefaultLayerName = "KARVO";

    DriftScoreCalculator() = default;
    DriftScoreCalculator(const DriftScoreCalculator& other) = default;

    // Bound in Init.
    Common::FloatVariable* BaseDriftScoreVariable = nullptr;
    Common::FloatVariable* FinalDriftScoreVariable = nullptr;
    Common::FloatVariable* SpeedVariable = nullptr;
    Common::FloatVariable* DriftAngleVariable = nullptr;
    Common::FloatVariable* SignedDriftAngleVariable = nullptr;
    Common::FloatVariable* DriftScoreMultiplierVariable = nullptr;
    Common::FloatVariable* DriftScoreMultiplierTimerVariable = nullptr;
    Common::FloatVariable* CurrentExactEarnedDriftScoreVariable = nullptr;
    Common::BoolVariable* isCarDriftingVariable = nullptr;
    Common::FloatVariable* nitroValue = nullptr;

    DriftStatCalculator driftStatCalculator;
    float baseDriftScore = 0.0f;
    float FinalScoreValue = 0.0f;
    float currentExactEarnedDriftScoreVariable = 0.0f;
    float MultiplierIncreaseTimer = 0.0f;
    float driftEndTimer = DriftStatCalculator::MultiplierCooldownTime;
    float driftMultiplierTimeWhenDrifting = 0.0f;
    float timeToWaitForDriftCooldown = 0.0f;
    float driftTime = 0.0f;
    bool isDriftingLeft = false;
    bool isRaceStarted = false;
    bool isCarResettedRecently = false;
    // Set in tuning sessions: the scorer then ignores car resets.
    bool isDebugValues = false;
    // Set by Init: until a drift race sets the scorer up it ignores every event.
    bool isInitialised = false;

    // IDriftScoreCalculator.
    void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* activeCarSO) override;
    void UpdateAfterRaceStarted() override;

    // One frame of scoring with that frame's scaled time.
    void Tick(float deltaTime);
    void OnDriftEnd(bool clearMultiplier, bool decreaseMultiplier);

    void OnRaceStarted() { isRaceStarted = true; }
    void OnRaceEnd() {
        if (isInitialised) {
            OnDriftEnd(true, false);
        }
    }
    void OnResetCar(engine::Transform* car);

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void DriftingFrame(float deltaTime);
    void CoolDownFrame(float deltaTime);
    float Multiplier() const;
    bool IsOwnCar(const engine::Transform* car) const;
    engine::Routine ReturnFromResetLayer();
};

} // namespace Zentavo::InGameSystem
