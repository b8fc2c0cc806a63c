#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorial/popups/TutorialPopupData.h"

#include <array>

namespace Zentavo::UI::Tutorial {

// Where the parts of a focus popup go around its target: points given as fractions of a rectangle's
// box ((0, 0) the lower-left corner, (1, 1) the upper-right; outside 0..1 lies outside the box).
struct TutorialPositionHelper {
    TutorialPositionHelper() = delete;

    struct Bounds {
        float minY, maxY, minX, maxX;
    };

    static Bounds GetBoundMinMaxValues(const std::array<engine::Vector3, 4>& corners);
    // The four world corners of a rectangle.
    static std::array<engine::Vector3, 4> WorldCorners(const engine::RectTransform& rect);
    static engine::Vector3 GetFinalPos(const engine::RectTransform& rect, float fx, float fy);
    static void SetPositionInside(engine::RectTransform& source, const engine::RectTransform& target,
                                  float fx, float fy);
    // Puts the arrow beside the target on the side the direction names, turned towards it, and the
    // message beyond the arrow.
    static void SetPositionOutside(const engine::RectTransform& target, TutorialPopupInfoDirection direction,
                                   engine::RectTransform& arrow, engine::RectTransform& message,
                                   float offset);
};

} // namespace Zentavo::UI::Tutorial
