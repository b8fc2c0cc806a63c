/*
 * Sets the layer of the path's direct children on creation and lets the clone map update the
 * references held in PathList.
 */
#include "game/race/track/DrawRoadPath.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zentavo::InGameSystem {

void DrawRoadPath::Awake() {
    engine::Transform* path = transform();
    for (int i = 0; i < path->childCount(); ++i) {
        path->GetChild(i)->gameObject()->layer = IgnoreRaycastLayer;
    }
}

void DrawRoadPath::RemapReferences(const engine::CloneMap& map) {
    // Iterates by reference so that the map changes the stored points themselves, not copies.
    for (engine::WeakRef<engine::Transform>& point : PathList) {
        map.Remap(point);
    }
}

} // namespace Zentavo::InGameSystem
