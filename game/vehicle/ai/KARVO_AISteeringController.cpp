/*
 * Steers a computer-driven car by asking a child navigator for a velocity and turning its sideways
 * part into a steering value. Awake builds the navigator, Start picks the first waypoint, Update
 * keeps the navigator at the car's front, and each physics step runs Navigation, Resetting and
 * FeedController in that order. The controller's direction links the steps: Resetting sets it and
 * the next Navigation multiplies the steering by it. Without a car controller the race counts as
 * not started and both update hooks do nothing.
 */
#include "game/vehicle/ai/KARVO_AISteeringController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicle/ai/KARVO_AIWaypointsContainer.h"
#include "game/vehicle/ai/KARVO_Navigator.h"
#include "game/vehicle/ai/KARVO_Waypoint.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"
#include "game/vehicle/kit/KARVO_WheelCollider.h"

namespace {

constexpr float StuckSpeed = 5.0f;           // km/h
constexpr float StuckForwardVelocity = 1.0f; // m/s
constexpr float ReverseAfter = 2.0f;         // s
constexpr float GiveUpReverseAfter = 4.0f;   // s
constexpr float FreeSpeed = 25.0f;           // km/h
// Multiplied by the time step to give the share of the gap closed: at 0.02 s it is 0.4, so a
// request of 1 moves the steering from 0 to 0.4.
constexpr float SteerSmoothing = 20.0f;

} // namespace

void KARVO_AISteeringController::Awake() {
    carController = GetComponent<KARVO_CarControllerV3>();
    engine::GameObject* navigatorObject = engine::GameObject::Create("Navigator", transform());
    navigatorObject->transform()->SetLocalPosition(engine::Vector3::zero());
    KARVO_Navigator* agent = navigatorObject->AddComponent<KARVO_Navigator>();
    agent->radius = 1.0f;
    agent->speed = NavSteerSpeed;
    agent->angularSpeed = 100000.0f;
    agent->acceleration = 100000.0f;
    agent->height = 1.0f;
    agent->avoidancePriority = 99;
    navigator = agent;
    navigatorTransform = navigatorObject->transform();
}

void KARVO_AISteeringController::Start() {
    const KARVO_AIWaypointsContainer* container = waypointsContainer.get();
    if (container == nullptr || container->Count() == 0) {
        return;
    }
    const engine::Vector3 position = transform()->position();
    int nearest = 0;
    float nearestDistance = engine::Mathf::Infinity;
    for (int index = 0; index < container->Count(); ++index) {
        const KARVO_Waypoint* waypoint = container->At(index);
        if (waypoint == nullptr) {
            continue;
        }
        // Measured to this car's own lane, so the waypoint's Init must have filled its lane points
        // first.
        const float distance = (waypoint->GetTargetPosition(WaypointOffsetIndex) - position).sqrMagnitude();
        if (distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    // Aims one past the nearest so the car need not turn back for a point beside or behind it. It
    // stops at the last index: of 10 waypoints, nearest 3 gives 4 and nearest 9 stays 9.
    currentWaypoint = engine::Mathf::Min(nearest + 1, container->Count() - 1);
}

void KARVO_AISteeringController::Update() {
    if (!RaceStarted()) {
        return;
    }
    if (engine::Transform* navigatorAt = navigatorTransform.get()) {
        navigatorAt->SetLocalPosition({0.0f, 0.0f, FrontOffset()});
    }
    if (KARVO_Navigator* agent = navigator.get()) {
        agent->speed = NavSteerSpeed;
    }
}

void KARVO_AISteeringController::FixedUpdate() {
    if (!RaceStarted()) {
        return;
    }
    Navigation();
    Resetting();
    FeedController();
}

void KARVO_AISteeringController::Navigation() {
    KARVO_CarControllerV3* controller = carController.get();
    KARVO_Navigator* agent = navigator.get();
    if (controller == nullptr || agent == nullptr) {
        return;
    }
    // Read before SetDestination below, so it aims at the previous step's destination and is zero
    // on the first step. In car space x is the sideways part: at speed 1 and multiplier 1, a
    // target 30 degrees to the right gives 0.5.
    const engine::Vector3 wanted = transform()->InverseTransformDirection(agent->desiredVelocity());
    NavigatorInput = engine::Mathf::Clamp(wanted.x * NavigatorInputMultiplier, -1.0f, 1.0f);

    KARVO_AIWaypointsContainer* container = waypointsContainer.get();
    if (container != nullptr && container->Count() > 0) {
        // A route that was shortened since the last step starts over rather than reading past its end.
        if (currentWaypoint < 0 || currentWaypoint >= container->Count()) {
            currentWaypoint = 0;
        }
        if (const KARVO_Waypoint* waypoint = container->At(currentWaypoint)) {
            const engine::Vector3 lanePoint = waypoint->GetTargetPosition(WaypointOffsetIndex);
            if (agent->isOnNavMesh()) {
                agent->SetDestination(lanePoint);
            }
            // Measured from the car's origin, not from the navigator: 29 m gives 841 and passes,
            // exactly 30 m gives 900 and does not. At most one waypoint is passed per step.
            if ((transform()->position() - lanePoint).sqrMagnitude() <
                static_cast<float>(nextWaypointPassRadius)) {
                ++currentWaypoint;
                ++TotalWaypointPassed;
                if (currentWaypoint >= container->Count()) {
                    currentWaypoint = 0;
                    ++Lap;
                }
            }
        }
    }
    // The sign flips in reverse, because wheels turned the other way swing the nose toward the
    // target while backing.
    SteerInput = NavigatorInput * static_cast<float>(controller->direction);
}

void KARVO_AISteeringController::Resetting() {
    KARVO_CarControllerV3* controller = carController.get();
    if (controller == nullptr) {
        return;
    }
    float forwardVelocity = 0.0f;
    if (const engine::Rigidbody* body = controller->rigid.get()) {
        forwardVelocity = transform()->InverseTransformDirection(body->velocity()).z;
    }
    // When this fails the clock only pauses, so separate short stops add up. Rolling slowly
    // backwards still counts, since the forward velocity is then negative.
    if (controller->speed <= StuckSpeed && forwardVelocity < StuckForwardVelocity) {
        resetTime += engine::Time::deltaTime;
    }
    if (resetTime >= ReverseAfter) {
        controller->direction = -1;
    }
    // Tested after the reverse check so that it wins at 4 s: a car that stays stuck backs from 2 s
    // to 4 s, then tries forwards with the clock at 0.
    if (resetTime >= GiveUpReverseAfter || controller->speed >= FreeSpeed) {
        controller->direction = 1;
        resetTime = 0.0f;
    }
}

void KARVO_AISteeringController::FeedController() {
    KARVO_CarControllerV3* controller = carController.get();
    if (controller == nullptr) {
        return;
    }
    controller->steerInput = smoothedSteer ? engine::Mathf::Lerp(controller->steerInput, SteerInput,
                                                                 engine::Time::deltaTime * SteerSmoothing)
                                           : SteerInput;
}

bool KARVO_AISteeringController::RaceStarted() const {
    const KARVO_CarControllerV3* controller = carController.get();
    return controller != nullptr && controller->isRaceStarted;
}

float KARVO_AISteeringController::FrontOffset() const {
    const KARVO_CarControllerV3* controller = carController.get();
    if (controller == nullptr) {
        return 0.0f;
    }
    const KARVO_WheelCollider* frontLeft = controller->FrontLeftWheelCollider.get();
    return frontLeft != nullptr ? transform()->InverseTransformPoint(frontLeft->transform()->position()).z
                                : 0.0f;
}

// Copying the component copies its references unchanged, so each reference field needs a line
// here.
void KARVO_AISteeringController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(navigator);
    map.Remap(navigatorTransform);
    map.Remap(waypointsContainer);
    map.Remap(carController);
}
