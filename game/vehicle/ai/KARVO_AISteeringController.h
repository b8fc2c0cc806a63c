#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

// AI driving: computer-driven cars follow a track's waypoint lanes, steer round obstacles, slow in
// brake zones and back out when stuck.
//
// Rules of use:
//   - An AI car carries KARVO_AICarController (which is a KARVO_AISteeringController) beside its
//     KARVO_CarControllerV3; at creation it marks the controller as externally driven and makes its
//     child "Navigator".
//   - Both layers act only after the race start (the controller's isRaceStarted); before it the
//     car's inputs are the race's to hold.
//   - The car's proxy gives the route (waypointsContainer), the lane, the car's index among the AI
//     cars and their count, brake zones and the drift-zone multiplier.
//   - The engine calls it: the route is followed in FixedUpdate, before the kit's own physics step
//     reads the inputs written here.

namespace engine {
class Transform;
}

class KARVO_AIWaypointsContainer;
class KARVO_CarControllerV3;
class KARVO_Navigator;

// The steering layer: heads for the current waypoint's lane point and counts the waypoints passed.
class KARVO_AISteeringController : public engine::MonoBehaviour {
public:
    KARVO_AISteeringController() = default;
    KARVO_AISteeringController(const KARVO_AISteeringController& other) = default;

    engine::WeakRef<KARVO_Navigator> navigator;
    engine::WeakRef<engine::Transform> navigatorTransform;
    engine::WeakRef<KARVO_AIWaypointsContainer> waypointsContainer;

    int currentWaypoint = 0;
    float NavSteerSpeed = 1.0f;
    float NavigatorInputMultiplier = 1.0f;
    int WaypointOffsetIndex = 0;
    // Compared with the squared distance: 30 m.
    int nextWaypointPassRadius = 900;
    bool ignoreWaypointNow = false;
    float SteerInput = 0.0f;
    float NavigatorInput = 0.0f;
    bool smoothedSteer = true;
    float resetTime = 0.0f;
    int TotalWaypointPassed = 0;
    int Lap = 0;
    engine::WeakRef<KARVO_CarControllerV3> carController;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Steers toward the current lane point and moves on past it.
    void Navigation();
    // Backs the car out when it has stood still too long.
    void Resetting();
    // Hands the steering (and, in the AI layer, throttle and brake) to the car controller.
    virtual void FeedController();
    bool RaceStarted() const;
    // The front of the car: the front left wheel's distance ahead of the car's origin.
    float FrontOffset() const;
};
