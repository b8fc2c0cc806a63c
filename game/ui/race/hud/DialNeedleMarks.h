#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

namespace Zentavo::UI {

// Draws the engine-speed needle as a row of marks from the dial's centre towards its rim. The
// needle's transform turns about z as the engine speed changes; screen elements are drawn upright,
// so the marks (the object's children) are placed along that angle each frame instead.
class DialNeedleMarks final : public engine::MonoBehaviour {
public:
    // Where the needle points at a z angle of 0, in degrees counterclockwise from straight up.
    float directionAtZero = 75.0f;
    // Canvas units from the centre to the first and to the last mark.
    float innerRadius = 110.0f;
    float outerRadius = 165.0f;

    DialNeedleMarks() = default;
    DialNeedleMarks(const DialNeedleMarks&) = default;

    // The point at a distance from the centre along the needle turned to a z angle (degrees).
    engine::Vector2 PointAt(float zDegrees, float radius) const;

    void LateUpdate() override;
};

} // namespace Zentavo::UI
