#include "game/vehicle/ai/KARVO_AICarController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

namespace {

using engine::Mathf;

constexpr float FullGasBelow = 10.0f;    // km/h
constexpr float CornerBrakeFrom = 25.0f; // km/h
constexpr float CornerBrakeMaximum = 0.25f;
constexpr float IgnoreWaypointsAbove = 10.0f;

struct Ray {
    float angle;
    bool wide;
    bool side;
    float valueAtContact;
};

// The six rays, by angle about up from forward, and the steering a hit right at the car gives.
constexpr Ray Rays[] = {
    {25.0f, true, false, -0.5f}, {-25.0f, true, false, 0.5f}, {7.0f, false, false, -1.0f},
    {-7.0f, false, false, 1.0f}, {90.0f, false, true, -1.0f}, {-90.0f, false, true, 1.0f},
};

} // namespace

void KARVO_AICarController::Awake() {
    KARVO_AISteeringController::Awake();
    if (KARVO_CarControllerV3* controller = carController.get()) {
        controller->externalController = true;
    }
}

void KARVO_AICarController::OnEnable() {
    if (OnKARVOAISpawned.HasListeners()) {
        OnKARVOAISpawned.Raise(this);
    }
}

void KARVO_AICarController::OnDisable() {
    if (OnKARVOAIDestroyed.HasListeners()) {
        OnKARVOAIDestroyed.Raise(this);
    }
}

void KARVO_AICarController::FixedUpdate() {
    if (!RaceStarted()) {
        return;
    }
    Navigation();
    AINavigation();
    Resetting();
    if (useRaycasts) {
        FixedRaycasts();
    }
    FeedController();
}

float KARVO_AICarController::BrakeZoneGas(float speed) const {
    const float limit = maximumSpeedInBrakeZone;
    if (limit <= 0.0f) {
        return 0.0f;
    }
    return Mathf::Lerp(1.0f, 0.0f, (speed - 0.9f * limit) / limit);
}

float KARVO_AICarController::BrakeZoneBrake(float speed) const {
    const float limit = maximumSpeedInBrakeZone;
    if (limit <= 0.0f) {
        return 1.0f;
    }
    return Mathf::Lerp(0.0f, 1.0f, (speed - limit) * 5.0f / limit);
}

bool KARVO_AICarController::CastsRaysThisFrame(int frameCount) const {
    // A car the spawner never counted still takes every frame for itself.
    const int turns = Mathf::Max(aiCount, 1);
    return frameCount % turns == ((aiIndex % turns) + turns) % turns;
}

void KARVO_AICarController::AINavigation() {
    const KARVO_CarControllerV3* controller = carController.get();
    if (controller == nullptr) {
        return;
    }
    const float speed = controller->speed;
    const bool changingGear = controller->changingGear;
    if (inBrakeZone) {
        gasInput = changingGear ? 0.0f : BrakeZoneGas(speed);
    } else if (speed < FullGasBelow) {
        gasInput = changingGear ? 0.0f : 1.0f;
    } else {
        gasInput =
            changingGear
                ? 0.0f
                : Mathf::Clamp(Mathf::Abs(rayInput / 10.0f) - Mathf::Abs(NavigatorInput / 10.0f) + 1.0f,
                               0.75f, 1.0f);
    }

    const float direction = static_cast<float>(controller->direction);
    SteerInput =
        Mathf::Clamp(ignoreWaypointNow ? rayInput : NavigatorInput + rayInput, -1.0f, 1.0f) * direction;

    if (inBrakeZone) {
        brakeInput = BrakeZoneBrake(speed);
    } else {
        brakeInput =
            speed >= CornerBrakeFrom ? Mathf::Lerp(0.0f, CornerBrakeMaximum, Mathf::Abs(SteerInput)) : 0.0f;
    }
}

void KARVO_AICarController::FixedRaycasts() {
    if (!CastsRaysThisFrame(engine::Time::frameCount)) {
        return;
    }
    if (PlayerCheckPointDifference < -1 || PlayerCheckPointDifference > 3) {
        return;
    }
    const engine::Transform& car = *transform();
    const engine::Vector3 origin = car.position() + car.forward() * FrontOffset() + car.up() * RayHeight();
    float sum = 0.0f;
    bool anyHit = false;
    bool tightHits[2] = {false, false};
    float minusSevenValue = 0.0f;
    for (const Ray& ray : Rays) {
        const float length = static_cast<float>(ray.side   ? sideRayLength
                                                : ray.wide ? wideRayLength
                                                           : tightRayLength);
        const engine::Vector3 direction = engine::Quaternion::AngleAxis(ray.angle, car.up()) * car.forward();
        engine::RaycastHit hit;
        // Trigger volumes (zones, checkpoints) are never in the way.
        if (!engine::Physics::Raycast(origin, direction, hit, length, obstacleLayers,
                                      engine::QueryTriggerInteraction::Ignore)) {
            continue;
        }
        const float value =
            Mathf::Lerp(ray.valueAtContact, 0.0f, length > 0.0f ? hit.distance / length : 1.0f);
        sum += value;
        anyHit = true;
        if (!ray.wide && !ray.side) {
            tightHits[ray.angle > 0.0f ? 0 : 1] = true;
            if (ray.angle < 0.0f) {
                minusSevenValue = value;
            }
        }
    }
    if (tightHits[0] && tightHits[1]) {
        brakeInput = minusSevenValue;
    }
    raycasting = anyHit;
    rayInput = anyHit ? sum : 0.0f;
    ignoreWaypointNow = anyHit && Mathf::Abs(rayInput) > IgnoreWaypointsAbove;
}

float KARVO_AICarController::RayHeight() const {
    // Car bodies stand on their wheels, clear of the ground: at the middle of this car's own body
    // the rays meet the bodies of the cars around it and the low barriers across the road.
    const auto* body = gameObject()->GetComponent<engine::BoxCollider>();
    return body != nullptr ? body->center.y : 0.0f;
}

void KARVO_AICarController::FeedController() {
    KARVO_CarControllerV3* controller = carController.get();
    if (controller == nullptr) {
        return;
    }
    KARVO_AISteeringController::FeedController();
    const bool forward = controller->direction == 1;
    float throttle = gasInput;
    if (limitSpeed) {
        const float share = maximumSpeed > 0.0f ? controller->speed / maximumSpeed : 1.0f;
        throttle *= Mathf::Clamp01(Mathf::Lerp(10.0f, 0.0f, share));
    }
    // The kit turns throttle into drive along its direction, so a car backing out of a jam needs
    // its gas as throttle; as brake it would only hold the car against what blocks it.
    // While the rev limiter cuts the gas the throttle stays shut: the kit shuts it only in its
    // frame step, and gas written here for every physics step would hold the engine at the cut
    // with the clutch open, so the car would stand on the grid with its engine screaming.
    controller->throttleInput = controller->cutGas ? 0.0f : forward ? throttle : gasInput;
    controller->brakeInput = forward ? brakeInput : 0.0f;
}
