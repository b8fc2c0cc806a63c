#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/vehicle/components/CarMaterialChanger.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

// Ghost mode after a reset: the car that was put back on the track passes through other cars and
// looks see-through until it is clear of them. It turns solid 2 s after the reset when it overlaps
// nothing, or 1.5 s after it last left another car.
class CarWithCarCollisionChecker : public engine::MonoBehaviour {
public:
    static constexpr const char* aiCarTag = "AICar";
    static constexpr const char* playerCarTag = "Player";
    static constexpr const char* resetLayerName = "ResetLayer";
    static constexpr const char* defaultLayerNameForCollider = "KARVO";
    static constexpr const char* defaultLayerNameForWheels = "WheelCollider";
    static constexpr float ghostSecondsAfterReset = 2.0f;
    static constexpr float ghostSecondsAfterOverlap = 1.5f;

    CarWithCarCollisionChecker() = default;
    CarWithCarCollisionChecker(const CarWithCarCollisionChecker& other) = default;

    engine::WeakRef<engine::Transform> wheelCollidersParentTransform;
    engine::WeakRef<engine::Transform> carColliderTransformParent;
    float waitingForOpenCollider = ghostSecondsAfterReset;
    CarMaterialChanger carMaterialChanger;
    engine::WeakRef<engine::Transform> rootTransform;
    bool isCarResetEvent = false;
    int resetLayer_Layer = -1;
    int defaultLayerForCollider = -1;
    int defaultLayerorWheels = -1;
    std::vector<engine::WeakRef<engine::GameObject>> wheelColliders;
    std::vector<engine::WeakRef<engine::GameObject>> karvoColliders;

    void InitColliders();
    void ChangeLayerAndMakeCarGhost(bool isGhost);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnResetCar(engine::Transform* carTransform);
    bool IsCar(const engine::Collider& other) const;
    // Restarts the wait, so the car turns solid waitingForOpenCollider seconds from now.
    void RestartWait();
    engine::Routine WaitForOpenCollidersAgain();
};

} // namespace Zentavo::InGameSystem
