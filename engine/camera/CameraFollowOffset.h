#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// The body of a virtual camera that keeps it at an offset from its follow target, in the target's
// own frame (or the world's), moving toward that place with an optional damping time.
struct CameraFollowOffset {
    Vector3 followOffset = Vector3(0.0f, 2.0f, -6.0f);
    bool worldSpace = false;
    // Seconds to close most of the gap; 0 puts the camera on its place at once.
    float damping = 0.0f;
};

} // namespace engine
