/*
 * Follows one car along a looped chain of checkpoints by its trigger contacts. The state is a
 * window of three neighbours: the active checkpoint, the one before it and the one after. Touching
 * the next one moves the window and raises an event, while touching the one behind marks the car
 * as going the wrong way. Drift checkpoints run on a separate index. A reset puts the car back on
 * its grid spot or its active checkpoint, and the race events tell the rest of the game what
 * happened.
 */
#include "game/race/CarCheckPointController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/InGameEventManager.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/foundation/variables/BoolVariable.h"
#include "game/race/ActiveRaceVariablesHolder_SO.h"
#include "game/race/KARVO_AIBrakeZone.h"
#include "game/race/ReferenceManager_RacingSystem.h"
#include "game/race/checkpoints/CheckPoints_Base.h"
#include "game/race/checkpoints/ResetCar.h"
#include "game/race/drift/DriftZone.h"

namespace Zentavo::InGameSystem {

namespace {

using RaceEvents = Events::EventManager;

// Gives nullptr both for a missing chain and for one that is not a CheckPoints_Base, so callers
// need a single test.
const CheckPointColliders* ChainOf(ICheckPointChain* chain) {
    const auto* checkpoints = dynamic_cast<const CheckPoints_Base*>(chain);
    return checkpoints != nullptr ? &checkpoints->CheckPointColliders() : nullptr;
}

} // namespace

engine::Transform* CarCheckPointController::Root() const {
    // Falls back to looking the root up, so the method also works before Awake has stored it.
    return rootTransform.get() != nullptr ? rootTransform.get() : transform()->root();
}

engine::Transform* CarCheckPointController::ResetTransform() const {
    // A reset uses the active checkpoint, the last one passed, and not the one at
    // resetCheckPointIndex, which lies one further back.
    return standardCheckPointColliders.GetCheckPointTransformByIndexWithLoop(activeCheckPointIndex);
}

void CarCheckPointController::Awake() {
    checkpointLayer = engine::LayerMask::GetMask({checkPointLayerName});
    rootTransform = transform()->root();
    resetCar = rootTransform->GetComponent<ResetCar>();
}

void CarCheckPointController::OnEnable() {
    RaceEvents::OnResetCar.Subscribe(this, &CarCheckPointController::OnResetCarAction);
}

void CarCheckPointController::OnDisable() {
    RaceEvents::OnResetCar.Unsubscribe(this, &CarCheckPointController::OnResetCarAction);
}

// The chains have to be taken first, since both the drift target and the raycast look things up in
// them.
void CarCheckPointController::Start() {
    startPosition = Root()->position();
    startRotation = Root()->rotation();
    hasStartPose = true;
    TakeChainsFromRegistry();
    SetDriftCheckPoint();
    SendRaycastAndFindFirstCheckPoint();
    isStarted = true;
}

void CarCheckPointController::TakeChainsFromRegistry() {
    const ReferenceManager_RacingSystem* registry = ReferenceManager_RacingSystem::Instance();
    if (registry == nullptr) {
        return;
    }
    if (const CheckPointColliders* drift = ChainOf(registry->CheckPointCollidersForDrift())) {
        checkPointCollidersForDrift = *drift;
    }
    if (const CheckPointColliders* standard = ChainOf(registry->StandardCheckPointColliders())) {
        standardCheckPointColliders = *standard;
    }
    if (const ActiveRaceVariablesHolder_SO* holder = registry->ActiveRaceVariablesHolder()) {
        // Keeps the shared variable and not a reading of it, so the finish event carries the time
        // as it stands then.
        raceTimeSinceBeginningAsSeconds = holder->raceTimeAsSeconds;
    }
}

void CarCheckPointController::SetDriftCheckPoint() {
    if (checkPointCollidersForDrift.TotalCheckpointCount() == 0) {
        return;
    }
    nextDriftCheckPoint =
        checkPointCollidersForDrift.GetCheckPointTransformByIndexWithLoop(nextDriftCheckPointIndex);
    nextDriftCheckPointCollider =
        checkPointCollidersForDrift.GetCheckPointColliderByIndexWithLoop(nextDriftCheckPointIndex);
}

void CarCheckPointController::SendRaycastAndFindFirstCheckPoint() {
    engine::RaycastHit hit;
    // Checkpoints are triggers, so the query must ask for Collide explicitly to be sure of hitting
    // them.
    const bool found =
        engine::Physics::Raycast(transform()->position(), Root()->forward(), hit, engine::Mathf::Infinity,
                                 checkpointLayer, engine::QueryTriggerInteraction::Collide);
    const engine::Collider* collider = found ? hit.collider() : nullptr;
    // The chain skips inactive children, so the hit is placed by its chain index rather than its
    // sibling index.
    const int chainIndex = collider != nullptr && collider->CompareTag(cpTag)
                               ? standardCheckPointColliders.IndexOf(collider->transform())
                               : -1;
    if (chainIndex < 0) {
        // With no usable hit the window starts at index 0, making checkpoint 1 the next, and no
        // event is raised.
        SetActiveCheckPointIndex(0);
        return;
    }
    // The checkpoint ahead is the next one to pass, so the active one is the one before it. In a
    // chain of 10, hitting index 0 gives active 9, reset 8 and next 0.
    SetActiveCheckPointIndex(chainIndex - 1);
    RaceEvents::CheckPointFoundByRaycast(Root(), activeCheckPointIndex);
}

void CarCheckPointController::SetActiveCheckPointIndex(int index) {
    const int count = standardCheckPointColliders.TotalCheckpointCount();
    // In C++ the remainder of a negative number is not positive, hence the second step: with 8
    // checkpoints, -1 becomes -1, then 7, and 8 becomes 0. An empty chain gives 0 and avoids a
    // division by zero.
    const auto wrap = [count](int i) { return count > 0 ? ((i % count) + count) % count : 0; };
    activeCheckPointIndex = wrap(index);
    resetCheckPointIndex = wrap(index - 1);
    nextCheckPointIndex = wrap(index + 1);
    // These lookups receive the unwrapped index, -1 included, so their looping must agree with
    // wrap or the colliders and indices drift apart.
    activeCheckPointCollider = standardCheckPointColliders.GetCheckPointColliderByIndexWithLoop(index);
    resetCheckPointCollider = standardCheckPointColliders.GetCheckPointColliderByIndexWithLoop(index - 1);
    nextCheckPointCollider = standardCheckPointColliders.GetCheckPointColliderByIndexWithLoop(index + 1);
}

void CarCheckPointController::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag(cpTag)) {
        StandardCheckPointEntered(other);
    } else if (other.CompareTag(brakeZoneTag)) {
        if (const auto* zone = other.GetComponent<KARVO_AIBrakeZone>()) {
            RaceEvents::BrakeZoneEntered(true, Root(), zone->targetSpeed);
        }
    } else if (other.CompareTag(cpTagDrift)) {
        // Only the expected drift checkpoint counts; the others are ignored, so they have to be
        // taken in order.
        if (&other == nextDriftCheckPointCollider.get()) {
            CheckPointEntered(nextDriftCheckPointIndex, Common::CheckPointType::DRIFT_FORCE);
        }
    } else if (other.CompareTag(finishZoneTag)) {
        RaceEvents::RaceIsOverForCar(Root(), raceTimeSinceBeginningAsSeconds);
    } else if (other.CompareTag(driftZoneTag)) {
        InGameSystem::EventManager::DriftZoneEntered(true, Root(), other.GetComponent<DriftZone>());
    }
}

void CarCheckPointController::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag(brakeZoneTag)) {
        RaceEvents::BrakeZoneEntered(false, Root(), 0.0f);
    } else if (other.CompareTag(driftZoneTag)) {
        InGameSystem::EventManager::DriftZoneEntered(false, Root(), other.GetComponent<DriftZone>());
    }
}

void CarCheckPointController::StandardCheckPointEntered(const engine::Collider& other) {
    // This test comes first on purpose of order: in a chain of two, the next and the reset
    // checkpoint are the same collider, and touching it counts as progress. A checkpoint outside
    // the window changes nothing.
    if (&other == nextCheckPointCollider.get()) {
        // Copied before SetActiveCheckPointIndex moves the window. Going from active 3, the event
        // must report 4, while nextCheckPointIndex already reads 5.
        const int passed = nextCheckPointIndex;
        passedCheckPoint = true;
        SetActiveCheckPointIndex(passed);
        RaceEvents::CheckPointPassed(Root(), passed);
    } else if (&other == resetCheckPointCollider.get()) {
        MarkWrongWay();
    } else if (&other == activeCheckPointCollider.get()) {
        // A car placed on its active checkpoint by a reset touches it without having turned round.
        // That one contact uses up the flag; another contact with the same checkpoint means it
        // came back.
        if (afterReset) {
            afterReset = false;
        } else {
            MarkWrongWay();
        }
    }
}

void CarCheckPointController::MarkWrongWay() {
    isCarGoingWrongWay = true;
    // The car's own flag is set in any case; the shared one needs both a ResetCar on the root and
    // a variable assigned to it.
    if (const ResetCar* reset = resetCar.get(); reset != nullptr && reset->IsGoingWrongWay != nullptr) {
        reset->IsGoingWrongWay->Value = true;
    }
}

void CarCheckPointController::CheckPointEntered(int index, Common::CheckPointType type) {
    if (type == Common::CheckPointType::STANDARD_CHECKPOINT) {
        passedCheckPoint = true;
        SetActiveCheckPointIndex(index);
        RaceEvents::CheckPointPassed(Root(), index);
        return;
    }
    // With five drift checkpoints, entering 2 leads to 3 and entering 4 leads back to 0.
    nextDriftCheckPointIndex =
        index + 1 == checkPointCollidersForDrift.TotalCheckpointCount() ? 0 : nextDriftCheckPointIndex + 1;
    SetDriftCheckPoint();
}

void CarCheckPointController::OnResetCarAction(engine::Transform* carTransform) {
    engine::Transform* root = Root();
    // Resets are announced to all subscribed controllers, so each one reacts only to its own root.
    if (carTransform != root) {
        return;
    }
    const engine::Vector3 lift{0.0f, carResetYOffset, 0.0f};
    const engine::Transform* place = ResetTransform();
    // A reset can arrive after OnEnable but before Start, when no grid pose has been stored;
    // hasStartPose keeps the car from being sent to an unset one.
    const bool backToStart = hasStartPose && !passedCheckPoint;
    if (backToStart) {
        // Before its first checkpoint the car goes back to its grid spot, not a lap or a whole
        // route ahead onto the chain's last checkpoint.
        root->SetPositionAndRotation(startPosition + lift, startRotation);
    } else if (place != nullptr) {
        // The checkpoint's world rotation: the chain's parent may be turned itself.
        root->SetPositionAndRotation(place->position() + lift, place->rotation());
    }
    // The body gets the pose as well as the transform, so physics continues from the new place.
    // Clearing both velocities stops the car from carrying its old motion into the reset. This
    // happens even if no checkpoint was found and the car stayed where it was.
    if (auto* body = root->GetComponent<engine::Rigidbody>()) {
        body->SetPosition(root->position());
        body->SetRotation(root->rotation());
        body->SetVelocity(engine::Vector3{});
        body->SetAngularVelocity(engine::Vector3{});
    }
    if (const ResetCar* reset = resetCar.get(); reset != nullptr && reset->IsGoingWrongWay != nullptr) {
        reset->IsGoingWrongWay->Value = false;
    }
    isCarGoingWrongWay = false;
    // Placed on its active checkpoint, the car hears that trigger once without going back.
    afterReset = !backToStart;
}

} // namespace Zentavo::InGameSystem
