#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace Zentavo::InGameSystem {

// A debug aid for the drift assists: one straight line in the game view (from the car to where
// the assist pulls it, say). It draws only in debug builds; in any other build it draws nothing
// and makes no object.
class DriftLineDrawerHelper {
public:
#ifdef NDEBUG
    static constexpr bool DrawsInThisBuild = false;
#else
    static constexpr bool DrawsInThisBuild = true;
#endif
    static constexpr const char* LineObjectName = "LineObj";

    engine::WeakRef<engine::LineRenderer> lineRenderer;
    float lineSize = 0.2f;

    // Shows the one line from start to end; the first call makes its object.
    void DrawLineInGameView(engine::Vector3 start, engine::Vector3 end, engine::Color colour);
    // Removes the line's object.
    void Destroy();
};

} // namespace Zentavo::InGameSystem
