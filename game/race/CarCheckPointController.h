#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/common/CarEnums.h"
#include "game/race/checkpoints/CheckPointColliders.h"

#include <string_view>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Zentavo::Common {
class FloatVariable;
}

namespace Zentavo::InGameSystem {

class ResetCar;

// Follows one car through the track's checkpoint chains and zones.
//
// At its first frame it takes the chains from the race registry and casts a ray along the car's
// forward direction for the first standard checkpoint ahead, which becomes the next one. Passing
// the next checkpoint advances the car and tells the race; entering the one behind (or the active
// one again, except right after a reset) marks the car as going the wrong way until it is reset.
// It also reports the finish (without checking progress), the drift checkpoints the drift assist
// heads for and the AI brake zones, and puts its car back on its active checkpoint when the car is
// reset.
class CarCheckPointController : public engine::MonoBehaviour {
public:
    static constexpr float carResetYOffset = 0.73f;
    static constexpr std::string_view cpTagDrift = "CheckPointsForDrift";
    static constexpr std::string_view cpTag = "CheckPoint";
    static constexpr std::string_view driftZoneTag = "DriftZoneForStreetRace";
    static constexpr std::string_view finishZoneTag = "Finish";
    static constexpr std::string_view brakeZoneTag = "BrakeZone";
    static constexpr std::string_view checkPointLayerName = "CheckPoint";

    CarCheckPointController() = default;
    CarCheckPointController(const CarCheckPointController& other) = default;

    CheckPointColliders checkPointCollidersForDrift;
    CheckPointColliders standardCheckPointColliders;
    engine::WeakRef<engine::Collider> nextDriftCheckPointCollider;
    int nextDriftCheckPointIndex = 0;
    int nextCheckPointIndex = 0;
    int activeCheckPointIndex = 0;
    int resetCheckPointIndex = 0;
    bool isCarGoingWrongWay = false;
    bool afterReset = false;
    Common::FloatVariable* raceTimeSinceBeginningAsSeconds = nullptr;
    int checkpointLayer = 0;

    engine::Transform* NextDriftCheckPoint() const { return nextDriftCheckPoint.get(); }
    void SetNextDriftCheckPoint(engine::Transform* value) { nextDriftCheckPoint = value; }
    engine::Collider* NextDriftCheckPointCollider() const { return nextDriftCheckPointCollider.get(); }
    engine::Collider* NextCheckPointCollider() const { return nextCheckPointCollider.get(); }
    engine::Collider* ActiveCheckPointCollider() const { return activeCheckPointCollider.get(); }
    engine::Collider* ResetCheckPointCollider() const { return resetCheckPointCollider.get(); }
    // The checkpoint a reset puts the car on; nullptr on a track without checkpoints.
    engine::Transform* ResetTransform() const;
    int ActiveCheckPointIndex() const { return activeCheckPointIndex; }
    int TotalCheckpointCount() const { return standardCheckPointColliders.TotalCheckpointCount(); }
    bool started() const { return isStarted; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetDriftCheckPoint();
    void SendRaycastAndFindFirstCheckPoint();
    void CheckPointEntered(int index, Common::CheckPointType type);
    void SetActiveCheckPointIndex(int index);
    void OnResetCarAction(engine::Transform* carTransform);

private:
    void TakeChainsFromRegistry();
    void StandardCheckPointEntered(const engine::Collider& other);
    void MarkWrongWay();
    engine::Transform* Root() const;

    engine::WeakRef<engine::Transform> nextDriftCheckPoint;
    engine::WeakRef<engine::Collider> nextCheckPointCollider;
    engine::WeakRef<engine::Collider> activeCheckPointCollider;
    engine::WeakRef<engine::Collider> resetCheckPointCollider;
    engine::WeakRef<engine::Transform> rootTransform;
    engine::WeakRef<ResetCar> resetCar;
    bool isStarted = false;
    // Where the car stood on its first frame, and whether it has passed a checkpoint since: until
    // then a reset puts it back there. Its active checkpoint is the one before the first ahead,
    // which wraps round to the chain's last, near the finish.
    engine::Vector3 startPosition;
    engine::Quaternion startRotation;
    bool hasStartPose = false;
    bool passedCheckPoint = false;
};

} // namespace Zentavo::InGameSystem
