#pragma once

#include "engine/core/WeakRef.h"
#include "game/foundation/lifecycle/ReferenceManager_Base.h"
#include "game/race/RaceSceneInterfaces.h"

#include <vector>

namespace engine {
class MeshRenderer;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {

class CarComponent;

// What a car object lists for others: its camera spots, drift-score canvas, checkpoint trigger,
// body and brake-light renderers, thumbnail field of view and its car components in the order the
// component manager drives them. All of it is set when the car template is made.
class CarReferenceHolderOnCarPrefab : public Common::ReferenceManager_Base, public ICarComponentsHolder {
public:
    CarReferenceHolderOnCarPrefab() = default;
    CarReferenceHolderOnCarPrefab(const CarReferenceHolderOnCarPrefab& other) = default;

    engine::WeakRef<engine::Transform> frontLeftCameraPosition;
    engine::WeakRef<engine::Transform> frontRightCameraPosition;
    engine::WeakRef<engine::Transform> UnderCarDriftScoreCanvas;
    engine::WeakRef<engine::Transform> DriftScoreTextLeft;
    engine::WeakRef<engine::Transform> DriftScoreTextRight;
    engine::WeakRef<engine::Transform> checkPointTriggerCollider;
    engine::WeakRef<engine::MeshRenderer> BodyMeshRenderer;
    float thumbnailFOV = 20.0f;
    // A component destroyed since stays as an empty entry.
    std::vector<engine::WeakRef<CarComponent>> carComponents;
    engine::WeakRef<engine::MeshRenderer> brakeLightMeshRenderer;
    int brakeLightMaterialIndex = 0;

    // The components still on the car, in order.
    std::vector<ICarComponent*> CarComponents() const override;
    engine::MeshRenderer* BrakeLightMeshRenderer() const { return brakeLightMeshRenderer.get(); }
    int BrakeLightMaterialIndex() const { return brakeLightMaterialIndex; }

    void RemapReferences(const engine::CloneMap& map) override;
};

} // namespace Zentavo::InGameSystem
