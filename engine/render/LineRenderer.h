#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// Which way a line's width faces: towards the camera looking at it, or flat, across the line and
// level with the ground (a line painted on a road).
enum class LineAlignment { View, Flat };

// Draws a line through its positions as a strip `width` across, for every camera whose culling
// mask shows the object's layer; the colour runs from startColor at the first position to
// endColor at the last. Positions are in world space, or in the object's local space when
// useWorldSpace is off; a loop joins the last position back to the first. Fewer than two
// positions draw nothing.
class LineRenderer final : public Behaviour {
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other);
    ~LineRenderer() override;

    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float width = 0.2f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    LineAlignment alignment = LineAlignment::View;

    void SetPosition(int index, Vector3 position);
    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last position (the origin when empty) or drops the tail.
    void SetPositionCount(int count);
    // The positions in world space, the loop's closing position repeated at the end.
    std::vector<Vector3> WorldPoints() const;

    // Enabled lines on objects active in the hierarchy, in the order they were enabled.
    static std::vector<LineRenderer*> ActiveLines();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
