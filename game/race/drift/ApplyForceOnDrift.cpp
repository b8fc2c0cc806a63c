/*
 * Chooses on each physics step between the zone assist and a push toward the next drift
 * checkpoint. For the push, the checkpoint's volume yields a nearest point, that point and the
 * steer input yield a pull point, and the inherited SetPullDirection turns this into a direction
 * and an angle. CheckForce then tests the angle with speed, ground contact, drift angle and
 * steering time before it applies the force. When no push applies, it puts the straight behaviour
 * and the body's drag back.
 */
#include "game/race/drift/ApplyForceOnDrift.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/race/CarCheckPointController.h"
#include "game/foundation/variables/FloatVariable.h"
#include "game/vehicle/proxy/ActiveCarKARVOVariablesHolder_SO.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

} // namespace

void ApplyForceOnDrift::Init(KARVOTranslator::ActiveCarKARVOVariablesHolder_SO* holder) {
    ApplyForceOnDrift_StreetRace::Init(holder);
    // Overwrites the field's own value: the default threshold of 95 gives a limit of 90 degrees.
    outSideDriftZone_maxAngleToStopForce = outSideDriftZone_driftAngleResetThreshold - 5.0f;
    // A follower that is already set is kept; only an empty reference starts the search.
    if (carCheckPointController.get() == nullptr) {
        carCheckPointController = gameObject()->GetComponentInChildren<CarCheckPointController>(true);
    }
}

void ApplyForceOnDrift::RemapReferences(const engine::CloneMap& map) {
    ApplyForceOnDrift_StreetRace::RemapReferences(map);
    map.Remap(carCheckPointController);
}

void ApplyForceOnDrift::SetForceFactor() {
    ApplyForceOnDrift_StreetRace::SetForceFactor();
    const Common::FloatVariable* torque =
        activeCarKarvoVarHolder != nullptr ? activeCarKarvoVarHolder->maxEngineTorque : nullptr;
    // A torque of 400 gives a factor of 400 * 2.7 = 1080; without a torque variable the factor is
    // zero and the push has no strength.
    outSideDriftZone_ForceFactor =
        (torque != nullptr ? torque->Value : 0.0f) * maxEngineTorqueToForceMultiplier_Sideways;
}

engine::Vector3 ApplyForceOnDrift::ClosestPointOn(const engine::Collider& collider,
                                                  engine::Vector3 position) {
    const engine::Transform* frame = collider.transform();
    if (frame == nullptr) {
        return position;
    }
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        // Clamping in the box's own space makes it work for a turned or scaled box. With centre 0
        // and size 10 on x, a local x of 8 becomes 5, while a position inside the box comes back
        // unchanged.
        const engine::Vector3 local = frame->InverseTransformPoint(position);
        const engine::Vector3 half = box->size * 0.5f;
        const engine::Vector3 clamped(
            engine::Mathf::Clamp(local.x, box->center.x - half.x, box->center.x + half.x),
            engine::Mathf::Clamp(local.y, box->center.y - half.y, box->center.y + half.y),
            engine::Mathf::Clamp(local.z, box->center.z - half.z, box->center.z + half.z));
        return frame->TransformPoint(clamped);
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        const engine::Vector3 local = frame->InverseTransformPoint(position);
        const engine::Vector3 offset = local - sphere->center;
        // Inside the sphere the position is its own nearest point; returning here also keeps a
        // zero offset from being normalised below.
        if (offset.magnitude() <= sphere->radius) {
            return position;
        }
        return frame->TransformPoint(sphere->center + offset.normalized() * sphere->radius);
    }
    return frame->position();
}

engine::Vector3 ApplyForceOnDrift::PullPointFor(Common::RaceType raceType, engine::Vector3 checkpointCentre,
                                                engine::Vector3 closestPoint, float closestPointLocalX,
                                                float steerInput) {
    // Opposite signs mean the car steers away from the side where the nearest point lies: x 3 with
    // steer -0.5 gives -1.5, so the centre is used. A zero on either side falls through to the
    // blend.
    if (closestPointLocalX * steerInput < 0.0f) {
        return checkpointCentre;
    }
    const float k = raceType == Common::RaceType::DRIFT ? DriftRaceCentreWeight : OtherRaceCentreWeight;
    // The two weights always add up to 2, hence the division. In a drift race the centre counts
    // 90% and the nearest point 10%; in other races they count half each, so centre x 0 and
    // nearest x 5 give 0.5 or 2.5.
    return (checkpointCentre * (1.0f + k) + closestPoint * (1.0f - k)) / 2.0f;
}

// Sets pullPoint, pullDirection and forceAngle together; if either transform is gone, all three
// keep their previous values.
void ApplyForceOnDrift::CalculateForceAngle(const engine::Collider& checkpoint) {
    const engine::Transform* frame = checkpoint.transform();
    const engine::Transform* car = vehicleTransform.get();
    if (frame == nullptr || car == nullptr) {
        return;
    }
    const engine::Vector3 centre = frame->position();
    const engine::Vector3 closest = ClosestPointOn(checkpoint, car->position());
    const float localX = frame->InverseTransformPoint(closest).x;
    pullPoint = PullPointFor(raceType, centre, closest, localX, SteerInput());
    SetPullDirection();
}

void ApplyForceOnDrift::CheckForce() {
    if (isInDriftZone) {
        ZoneAssist();
        return;
    }
    engine::Transform* car = vehicleTransform.get();
    const CarCheckPointController* follower = carCheckPointController.get();
    const engine::Collider* checkpoint =
        follower != nullptr ? follower->NextDriftCheckPointCollider() : nullptr;
    if (checkpoint != nullptr) {
        // Has to come before the test below, which reads the forceAngle computed here.
        CalculateForceAngle(*checkpoint);
        const KARVOTranslator::KarvoProxyControllerBase* proxy = karvoProxyController.get();
        const float kitSpeed = proxy != nullptr ? proxy->KARVO_Speed() : 0.0f;
        // steeringTimer grows while the steer input stays near centre, so the push ends once the
        // driver has stopped steering for the threshold time. The angle test stops it when the
        // pull point lies too far off the car's nose.
        if (kitSpeed > outSideDriftZone_autoDriftForceSpeedTreshold &&
            forceAngle < outSideDriftZone_maxAngleToStopForce && WheelsOnGround() &&
            DriftAngle() > MinDriftAngle && steeringTimer < steeringTimeThreshold) {
            if (engine::Rigidbody* body = Body()) {
                body->drag = OutsideZoneDrag;
                body->angularDrag = OutsideZoneDrag;
            }
            RaceEvents::SetCarBehaviour(car, driftMode);
            if (const engine::Rigidbody* body = Body()) {
                lineDrawerHelper.DrawLineInGameView(body->position(), checkpoint->transform()->position(),
                                                    engine::Color::yellow());
            }
            // The factor is not scaled by the time step: the full impulse is applied on each
            // physics step that passes the test.
            ApplyForce(outSideDriftZone_ForceFactor, pullDirection, engine::ForceMode::Impulse);
            // FixedUpdateAfterRaceStarted reads this flag after CheckForce returns and moves the
            // counter steering toward its original value.
            isCounterSteerForDrifting = true;
            return;
        }
    }
    // Reached without a checkpoint or when a condition fails; without the restore, the drag set
    // for the push would stay on the body.
    RaceEvents::SetCarBehaviour(car, straightMode);
    RestoreRigidbodyDrag();
}

} // namespace Zentavo::InGameSystem
