/*
 * Copies five configured draw distances into the layer table of the camera on the same object at
 * start; without a camera it logs a warning and stops.
 */
#include "game/race/cameras/Layer_Based_Culling.h"

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"

namespace Zentavo::InGameSystem {

void Layer_Based_Culling::Start() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (camera == nullptr) {
        engine::Debug::LogWarning("\"" + gameObject()->name + "\" has layer cull distances but no camera");
        return;
    }
    // Reset the whole table first, so layers not listed below keep zero, meaning no distance of
    // their own.
    camera->layerCullDistances.fill(0.0f);
    camera->layerCullDistances[RoadLayer] = cullRoad;
    camera->layerCullDistances[FoliageLayer] = cullFoliage;
    camera->layerCullDistances[NearLayer] = cullNear;
    camera->layerCullDistances[MidLayer] = cullMid;
    camera->layerCullDistances[FarLayer] = cullFar;
}

} // namespace Zentavo::InGameSystem
