/*
 * Assigns physics layers to a chain's direct children by their tags. Deeper descendants are not
 * visited, and a child with neither tag keeps its layer.
 */
#include "game/race/track/DrawCheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Zentavo::InGameSystem {

void DrawCheckPoint::Awake() {
    engine::Transform* holder = transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::GameObject* child = holder->GetChild(i)->gameObject();
        if (child->CompareTag(checkPointTag)) {
            child->layer = CheckPointLayer;
        } else if (child->CompareTag(driftCheckPointTag)) {
            child->layer = DriftCheckPointLayer;
        }
    }
}

} // namespace Zentavo::InGameSystem
