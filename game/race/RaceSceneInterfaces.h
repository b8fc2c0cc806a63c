#pragma once

#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <vector>

// The race scene's parts as the race driver and the race managers call them.
//
// The driver hands set-up, enable, disable and per-frame work to the scene's managers (cameras,
// track loader, positions, objectives, game over, drift zones...), and the race managers set up
// each spawned car through the components the car carries (reset, drift scoring and assists,
// drag shifting, damage, the per-car components). Each of those parts implements the interface
// below that names what the race calls on it; the race finds car parts with GetComponent on the
// car's root, and scene parts through the scene registry. A missing part is logged or skipped
// as the race rules say, never dereferenced.

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::KARVOTranslator {
class ActiveCarKARVOVariablesHolder_SO;
}

namespace Zentavo::InGameSystem {

// The race camera rig: enabled with the race manager, told the player's car, ticked while racing.
class IRaceCameraRigManager {
public:
    virtual ~IRaceCameraRigManager() = default;
    virtual void OnEnableInit() = 0;
    virtual void OnDisableInit() = 0;
    virtual void SetPlayerCarTransform(engine::Transform* playerCar) = 0;
    virtual void InitUpdate() = 0;
};

// The camera brain, updated once per frame after everything else.
class IRaceCameraBrain {
public:
    virtual ~IRaceCameraBrain() = default;
    virtual void LateUpdateInit() = 0;
};

// The race objectives: enabled with the scene and checked every frame.
class IRaceObjectiveManager : public Interface::IUpdateInit {
public:
    virtual void OnEnableInit() = 0;
    virtual void OnDisableInit() = 0;
};

// A checkpoint chain of the track, made ready once the track scenes are in.
class ICheckPointChain {
public:
    virtual ~ICheckPointChain() = default;
    virtual void Init() = 0;
};

// The on-screen marker that points at the opponent to beat.
class IOpponentMarker {
public:
    virtual ~IOpponentMarker() = default;
    virtual void Init(engine::Transform* player, engine::Transform* target, bool enable) = 0;
    // true while the opponent is behind the player.
    virtual void SetMode(bool opponentIsBehind) = 0;
};

// An objective that names the opponent the player must beat.
class IOpponentObjective {
public:
    virtual ~IOpponentObjective() = default;
    virtual int OpponentIndex() const = 0;
    // true while the player is ahead of that opponent.
    virtual bool AchievedControl() = 0;
};

// Car parts that read the car's live values once the car is set up.
class ICarLiveValuesUser {
public:
    virtual ~ICarLiveValuesUser() = default;
    virtual void Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) = 0;
};

// The car's reset-when-stuck part.
class IResetCar : public ICarLiveValuesUser {};

// The drift score of a drift car.
class IDriftScoreCalculator : public ICarLiveValuesUser {
public:
    virtual void UpdateAfterRaceStarted() = 0;
};

// A drift assist force of a car; kept off for a while after the car was reset.
class IDriftAssist : public ICarLiveValuesUser {
public:
    virtual void UpdateAfterRaceStarted() {}
    virtual void FixedUpdateAfterRaceStarted() = 0;

    bool isCarResettedRecently = false;
    float resetTimer = 1.2f;
};

// The drag race's shift judge, a sub-manager on the race managers' object.
class IDragShiftManager : public Interface::ISubManager {};

// The drag shifting part of a drag car: its engine-speed dial reads this variable.
class IDragController {
public:
    virtual ~IDragController() = default;
    virtual void SetRPMIndicatorValue(Common::FloatVariable* rpm) = 0;
};

// Adds collision damage into the car's total damage.
class ICarDamageCollisionChecker {
public:
    virtual ~ICarDamageCollisionChecker() = default;
    virtual void Init(Common::FloatVariable* totalDamage) = 0;
};

// One of the components every car carries; per-frame ones also implement Interface::IUpdateInit.
class ICarComponent {
public:
    virtual ~ICarComponent() = default;
    virtual void
    SetActiveCarKarvoVariables(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* liveValues) = 0;
};

// The list of a car's components, in the order the car keeps them.
class ICarComponentsHolder {
public:
    virtual ~ICarComponentsHolder() = default;
    virtual std::vector<ICarComponent*> CarComponents() const = 0;
};

} // namespace Zentavo::InGameSystem
