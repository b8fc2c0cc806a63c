/*
 * Keeps a single line object behind a weak reference, creating it on demand and moving it on later
 * calls.
 */
#include "game/race/drift/DriftLineDrawerHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace Zentavo::InGameSystem {

void DriftLineDrawerHelper::DrawLineInGameView(engine::Vector3 start, engine::Vector3 end,
                                               engine::Color colour) {
    if constexpr (!DrawsInThisBuild) {
        return;
    }
    engine::LineRenderer* line = lineRenderer.get();
    // Empty on the first call, after Destroy, or once the object is gone, so the line is made
    // anew.
    if (line == nullptr) {
        line = engine::GameObject::Create(LineObjectName)->AddComponent<engine::LineRenderer>();
        lineRenderer = line;
    }
    line->width = lineSize;
    line->useWorldSpace = true;
    line->positions = {start, end};
    line->startColor = colour;
    line->endColor = colour;
}

void DriftLineDrawerHelper::Destroy() {
    if (engine::LineRenderer* line = lineRenderer.get()) {
        engine::Object::Destroy(line->gameObject());
    }
    // Cleared at once, so a later draw cannot pick up the object being destroyed.
    lineRenderer.reset();
}

} // namespace Zentavo::InGameSystem
