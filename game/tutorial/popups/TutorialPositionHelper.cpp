/*
 * Computes where the arrow, message and focus circle go from a target's box and fractions of it.
 * WorldCorners gives the corners, GetBoundMinMaxValues reduces them to limits, and GetFinalPos
 * interpolates between those; the two setters move transforms to the result.
 */
#include "game/tutorial/popups/TutorialPositionHelper.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace Zentavo::UI::Tutorial {

TutorialPositionHelper::Bounds
TutorialPositionHelper::GetBoundMinMaxValues(const std::array<engine::Vector3, 4>& corners) {
    // Starts from a real corner rather than from zero, so boxes lying wholly on one side of the
    // origin come out right. The initializer follows the field order of Bounds: y before x.
    Bounds bounds{corners[0].y, corners[0].y, corners[0].x, corners[0].x};
    for (const engine::Vector3& corner : corners) {
        bounds.minY = std::min(bounds.minY, corner.y);
        bounds.maxY = std::max(bounds.maxY, corner.y);
        bounds.minX = std::min(bounds.minX, corner.x);
        bounds.maxX = std::max(bounds.maxX, corner.x);
    }
    return bounds;
}

// Adds the local edges to the transform's world position, starting at the lower left and going by
// way of the upper left; rotation is not applied.
std::array<engine::Vector3, 4> TutorialPositionHelper::WorldCorners(const engine::RectTransform& rect) {
    const engine::Rect local = rect.rect();
    const engine::Vector3 origin = rect.transform()->position();
    return {engine::Vector3{origin.x + local.xMin(), origin.y + local.yMin(), origin.z},
            engine::Vector3{origin.x + local.xMin(), origin.y + local.yMax(), origin.z},
            engine::Vector3{origin.x + local.xMax(), origin.y + local.yMax(), origin.z},
            engine::Vector3{origin.x + local.xMax(), origin.y + local.yMin(), origin.z}};
}

// The fractions are not clamped. For a box from x = 100 to 300, fx 0.5 gives 200, -0.1 gives 80
// and 1.1 gives 320.
engine::Vector3 TutorialPositionHelper::GetFinalPos(const engine::RectTransform& rect, float fx, float fy) {
    const auto corners = WorldCorners(rect);
    const Bounds bounds = GetBoundMinMaxValues(corners);
    return {bounds.minX + (bounds.maxX - bounds.minX) * fx, bounds.minY + (bounds.maxY - bounds.minY) * fy,
            corners[0].z};
}

void TutorialPositionHelper::SetPositionInside(engine::RectTransform& source,
                                               const engine::RectTransform& target, float fx, float fy) {
    source.transform()->SetPosition(GetFinalPos(target, fx, fy));
}

void TutorialPositionHelper::SetPositionOutside(const engine::RectTransform& target,
                                                TutorialPopupInfoDirection direction,
                                                engine::RectTransform& arrow, engine::RectTransform& message,
                                                float offset) {
    float fx = 0.0f;
    float fy = 0.0f;
    float angle = 0.0f;
    switch (direction) {
    // The arrow stands to the left of the target, outside by offset times the target's width, and
    // points right. The other cases mirror this; angles run counter-clockwise, so 270 points down.
    case TutorialPopupInfoDirection::LeftToRight:
        fx = -offset, fy = 0.5f, angle = 0.0f;
        break;
    case TutorialPopupInfoDirection::RightToLeft:
        fx = 1.0f + offset, fy = 0.5f, angle = 180.0f;
        break;
    case TutorialPopupInfoDirection::TopToBottom:
        fx = 0.5f, fy = 1.0f + offset, angle = 270.0f;
        break;
    case TutorialPopupInfoDirection::BottomToTop:
        fx = 0.5f, fy = -offset, angle = 90.0f;
        break;
    }
    arrow.transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
    arrow.transform()->SetPosition(GetFinalPos(target, fx, fy));
    // The mirrored pivot makes the message extend away from the target. With offset 0.1 and
    // LeftToRight, fx is -0.1 and the pivot's x is 1.1, just past the message's right edge, so the
    // whole message lies left of its position.
    message.pivot = {1.0f - fx, 1.0f - fy};
    // Measured from the arrow's box, so the arrow must already have been moved.
    message.transform()->SetPosition(GetFinalPos(arrow, fx, fy));
}

} // namespace Zentavo::UI::Tutorial
