#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/common/CarEnums.h"

// Race-phase driving assists: the burnout on the grid (BurnoutController), the automatic gas and
// brake of players who chose it (PlayerVehicleAutoGasAndBrake) and the handle through which the
// race replaces one kit input for one frame (KarvoInputOverrideProxy).
//
// Rules of use: the car's proxy owns the burnout and calls its hooks in the race's phases; the
// automatic gas is a component of the player's car that the player's proxy sets up and runs every
// physics step after the start. Both act on their own car only and stop listening to the race's
// events when their owner is disabled.

class KARVO_CarControllerV3;

namespace engine {
class Transform;
}

namespace Zentavo::KARVOTranslator {

class ActiveCarKARVOVariablesHolder_SO;
class KarvoInputOverrideProxy;

// The burnout a car shows on the grid: revs, spinning and sliding driven wheels, a shimmy of the
// tail and flickering exhaust flames, until the start hands control back to the kit; afterwards it
// only flickers the flames while the car drifts. One per car proxy, driven by the proxy's hooks.
class BurnoutController {
public:
    BurnoutController() = default;
    ~BurnoutController();
    BurnoutController(const BurnoutController&) = delete;
    BurnoutController& operator=(const BurnoutController&) = delete;

    void Init(KARVO_CarControllerV3& carController, Common::RaceType type,
              KarvoInputOverrideProxy& overrideProxy, ActiveCarKARVOVariablesHolder_SO& holder);
    // Draws the shimmy's direction and frequency again.
    void SetBurnoutValues();

    // Listens to the race's burnout request, wheel-spin start and race start while enabled.
    void OnEnableInit();
    void OnDisableInit();

    void UpdateBeforeRaceStarted();
    void UpdateAfterRaceStarted();
    void LateFixedUpdateBeforeRaceStarted();

    // The throttle of the rev pattern before the start: 1 for an AI car; for the player's a swing
    // between about 0.5 and 1 (briefly above 1).
    float RevThrottleBeforeRace();

    void OnBurnoutBeforeRace(Common::RaceType type, bool fullThrottle);
    void OnStartWheelSpin();
    void OnRaceStarted();

    // Advanced by the proxy in every late physics step after the start.
    float raceStartDeltaTime = 0.0f;

    bool IsBurnoutRequested() const { return _isBurnoutBeforeRaceBeforeRaceEnabled; }
    bool IsBurnoutEnabled() const { return burnoutEnabled; }
    float SlideSpeed() const { return slideSpeed; }
    bool ReverseSlide() const { return reverseSlide; }
    float CurrentRotation() const { return currentRotation; }
    // The exhaust flame the burnout asks for: the car's exhaust effects show it while it is on.
    bool IsExhaustFlameOn() const { return exhaustFlameOn; }
    void SetExhaustFlame(bool state) { exhaustFlameOn = state; }

private:
    bool IsDrifting() const;

    ActiveCarKARVOVariablesHolder_SO* activeCarKarvoVariablesHolderSo = nullptr;
    KarvoInputOverrideProxy* karvoInputOverrideProxy = nullptr;
    engine::WeakRef<KARVO_CarControllerV3> carControllerV3;
    Common::RaceType raceType = Common::RaceType::DRIFT;
    engine::WeakRef<engine::Transform> carTransform;
    bool _isBurnoutBeforeRaceBeforeRaceEnabled = false;
    bool _isFullThrottle = false;
    bool burnoutEnabled = false;
    float burnoutTimerForExhaustFlame = 0.0f;
    float slideSpeed = 0.0f;
    bool reverseSlide = false;
    float burnoutTime = 0.0f;
    float currentRotation = 0.0f;
    bool canControl = true;
    bool isExternalController = false;
    bool isPlayerCar = false;
    bool isThrottleAcceleratingBeforeRace = true;
    float throttleInputBeforeRace = 0.6f;
    float lerpTime = 10.0f;
    bool exhaustFlameOn = false;
    bool subscribed = false;
};

} // namespace Zentavo::KARVOTranslator
