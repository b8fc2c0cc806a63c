/*
 * Hands out the car's components and keeps the holder's references inside its own car when the car
 * is cloned.
 */
#include "game/vehicle/components/CarReferenceHolderOnCarPrefab.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/components/CarComponent.h"

namespace Zentavo::InGameSystem {

// Builds a new list on each call and drops empty entries, so its positions need not match those in
// carComponents. The pointers are not owned and should not be kept, as a component may be
// destroyed later.
std::vector<ICarComponent*> CarReferenceHolderOnCarPrefab::CarComponents() const {
    std::vector<ICarComponent*> live;
    for (const auto& component : carComponents) {
        if (CarComponent* present = component.get()) {
            live.push_back(present);
        }
    }
    return live;
}

void CarReferenceHolderOnCarPrefab::RemapReferences(const engine::CloneMap& map) {
    map.Remap(frontLeftCameraPosition);
    map.Remap(frontRightCameraPosition);
    map.Remap(UnderCarDriftScoreCanvas);
    map.Remap(DriftScoreTextLeft);
    map.Remap(DriftScoreTextRight);
    map.Remap(checkPointTriggerCollider);
    map.Remap(BodyMeshRenderer);
    for (auto& component : carComponents) {
        map.Remap(component);
    }
    map.Remap(brakeLightMeshRenderer);
}

} // namespace Zentavo::InGameSystem
