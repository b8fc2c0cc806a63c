#pragma once

#include "engine/core/WeakRef.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
} // namespace engine

namespace Zentavo::RacingSystem::UI {

// One side (left or right of the car) of the drift score shown by the car: the score, the
// multiplier, and the ring that shows the time left on the multiplier. ParentOnCar is the side's
// panel, faded in and out as a whole.
struct DriftProgressorHolder {
    engine::WeakRef<engine::Image> MultiplierScoreProgressor;
    engine::WeakRef<engine::Text> DriftScoreMultiplierText;
    engine::WeakRef<engine::Text> DriftScoreText;
    engine::WeakRef<engine::Transform> ParentOnCar;
};

} // namespace Zentavo::RacingSystem::UI
