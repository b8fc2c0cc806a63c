#pragma once

#include "game/foundation/common/CarEnums.h"
#include "game/foundation/events/GuardedEvent.h"

#include <optional>
#include <string>

// The race event hub: race start and end, game over, gears and shifts, nitro, car reset and
// behaviour, checkpoints, brake zones, the pre-race cinematic, the photo finish and the kit camera.
//
// The rules of the common hub hold here (subscription order, duplicates, removal of the last equal
// entry, raise over the list read when it began, a throwing listener ends the raise). Every event
// is raised only through its raise operation. A listener of an event that names a car acts only
// when it names its own car: there is no per-car channel.

namespace engine {
class Transform;
}

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::Interface {
class IKarvoProxy;
}

namespace Zentavo::InGameSystem::Events {

// The static hub; see the banner above.
struct EventManager {
    EventManager() = delete;

    // The race begins.
    static inline Zentavo::Common::GuardedEvent<EventManager> OnRaceStarted;
    // The race is over for the player.
    static inline Zentavo::Common::GuardedEvent<EventManager> OnRaceEnd;
    // This car has finished, with its race time.
    static inline Zentavo::Common::GuardedEvent<EventManager, engine::Transform*,
                                                Zentavo::Common::FloatVariable*>
        OnRaceIsOverForCar;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnStartGameOverUISequence;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnGameOverCameraIsDone;
    // The player asks for a shift.
    static inline Zentavo::Common::GuardedEvent<EventManager, Zentavo::Common::GearShift>
        OnPlayerCarGearShift;
    // The car of this proxy is now in that gear.
    static inline Zentavo::Common::GuardedEvent<EventManager, Zentavo::Interface::IKarvoProxy*, int>
        OnGearChangedTo;
    // true when the player fires the nitro, false when it stops.
    static inline Zentavo::Common::GuardedEvent<EventManager, bool> OnPlayerCarUseNitro;
    // This car is being put back on the track.
    static inline Zentavo::Common::GuardedEvent<EventManager, engine::Transform*> OnResetCar;
    // Switch this car's driving behaviour.
    static inline Zentavo::Common::GuardedEvent<EventManager, engine::Transform*,
                                                Zentavo::Common::VehicleMode>
        OnSetCarBehaviour;
    static inline Zentavo::Common::GuardedEvent<EventManager, bool> OverrideInputController;
    static inline Zentavo::Common::GuardedEvent<EventManager, int> OnChangeInputController;
    // The race screen chose its elements for this race type.
    static inline Zentavo::Common::GuardedEvent<EventManager, Zentavo::Common::RaceType> OnSetRaceType;
    static inline Zentavo::Common::GuardedEvent<EventManager, bool> OnActivateKarvoCamera;
    // How the player's last drag shift was judged (a ShiftQuality value).
    static inline Zentavo::Common::GuardedEvent<EventManager, int> OnDragShiftQuality;
    // The pre-start timer of a drag race starts.
    static inline Zentavo::Common::GuardedEvent<EventManager> OnPreTimerStarted;
    // A ray from this car found its first checkpoint, now its active one.
    static inline Zentavo::Common::GuardedEvent<EventManager, engine::Transform*, int>
        OnCheckPointFoundByRaycast;
    // This car passed the checkpoint of that index.
    static inline Zentavo::Common::GuardedEvent<EventManager, engine::Transform*, int> OnCheckPointPassed;
    // The road-guide (trail) setting changed.
    static inline Zentavo::Common::GuardedEvent<EventManager, bool> OnRoadGuideSet;
    // true with the zone's target speed on entering a brake zone, false with 0 on leaving it.
    static inline Zentavo::Common::GuardedEvent<EventManager, bool, engine::Transform*, float>
        OnBrakeZoneEntered;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnPreRaceCinematicFinished;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnPhotoFinishAreaEnter;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnPhotoFinishAreaExit;
    // The pre-race burnout for this race type, at full throttle or not.
    static inline Zentavo::Common::GuardedEvent<EventManager, Zentavo::Common::RaceType, bool>
        OnBurnoutBeforeRace;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnStartWheelSpin;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnChangeKarvoCameraFOV;
    // The player skipped the pre-race cinematic.
    static inline Zentavo::Common::GuardedEvent<EventManager> OnSkipCinematic;
    // The player pressed the change-camera button.
    static inline Zentavo::Common::GuardedEvent<EventManager> OnChangeCamera;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnWinRaceInstantly;
    static inline Zentavo::Common::GuardedEvent<EventManager> OnShowFinishLineObjects;
    // Query: switch the kit camera to that mode and answer the mode that was active before.
    static inline Zentavo::Common::GuardedQuery<EventManager,
                                                std::optional<std::string>(const std::optional<std::string>&)>
        OnChangeKarvoCameraMode;

    // The answer of the listener that subscribed last; no mode when nobody listens.
    static std::optional<std::string>
    ChangeKarvoCameraMode(const std::optional<std::string>& cameraModeIndex);

    static void RaceStarted();
    static void RaceEnd();
    static void RaceIsOverForCar(engine::Transform* activeCar,
                                 Zentavo::Common::FloatVariable* raceTimeSinceBeginningAsSeconds);
    static void StartGameOverUISequence();
    static void GameOverCameraIsDone();
    static void PlayerCarGearShift(Zentavo::Common::GearShift gearShiftDirection);
    static void GearChangedTo(Zentavo::Interface::IKarvoProxy* proxyKarvoProxyControllerBase, int gear);
    static void PlayerCarUseNitro(bool value);
    static void FireOnResetCar(engine::Transform* carTransform);
    static void SetCarBehaviour(engine::Transform* carTransform, Zentavo::Common::VehicleMode vehicleMode);
    static void FireOnOverrideInputController(bool isOverride);
    static void FireOnChangeInputController(int controllerIndex);
    static void SetRaceType(Zentavo::Common::RaceType raceType);
    static void ActivateKarvoCamera(bool isActive);
    static void DragShiftQuality(int qualityIndex);
    static void StartPreTimer();
    static void CheckPointFoundByRaycast(engine::Transform* carTransform, int cpIndex);
    static void CheckPointPassed(engine::Transform* transform, int index);
    static void RoadGuideSet(bool isEnabled);
    static void BrakeZoneEntered(bool value, engine::Transform* transform, float speedLimit);
    static void PreRaceCinematicFinished();
    static void PhotoFinishAreaEnter();
    static void PhotoFinishAreaExit();
    static void BurnoutBeforeRace(Zentavo::Common::RaceType raceType, bool fullThrottle);
    static void StartWheelSpin();
    static void ChangeKarvoCameraFOV();
    static void SkipCinematic();
    static void ChangeCamera();
    static void WinRaceInstantly();
    static void ShowFinishLineObjects();

    // Drops every listener of every event (tests, and a world torn down for a reload of the process).
    static void ClearAllListeners();
};

} // namespace Zentavo::InGameSystem::Events
