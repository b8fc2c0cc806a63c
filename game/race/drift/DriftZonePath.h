#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Zentavo::InGameSystem {

// The four control points of a cubic Bézier guide path, in the path's local space.
struct BezierData {
    engine::Vector3 LocalStartPosition;
    engine::Vector3 LocalFinishPosition;
    engine::Vector3 LocalStartControlPosition;
    engine::Vector3 LocalFinishControlPosition;
};

// One guide path through a drift zone: a Bézier curve sampled into world points about
// minVertexDistance apart. The points are stored with the path when the track is built; the
// drift assist pulls cars along them.
class DriftZonePath : public engine::MonoBehaviour {
public:
    static constexpr float minVertexDistance = 3.0f;
    // The curve's end is added when it lies farther than this from the last sample.
    static constexpr float FinishPointMinDistance = 0.9f;

    DriftZonePath() = default;
    DriftZonePath(const DriftZonePath& other) = default;

    BezierData bezier;
    std::vector<engine::Vector3> worldPoints;

    const BezierData& Bezier() const { return bezier; }
    const std::vector<engine::Vector3>& WorldPoints() const { return worldPoints; }

    // The local point at t in [0, 1].
    engine::Vector3 GetPoint(float t) const;
    // Samples the curve in world space (see the banner above); stores nothing.
    std::vector<engine::Vector3> GetWorldPoints() const;
    // Stores GetWorldPoints as the path's points.
    void BakeWorldPoints() { worldPoints = GetWorldPoints(); }

    static engine::Vector3 BezierPoint(const BezierData& curve, float t);
    // The chord plus half the control polygon: a cheap upper-ish estimate of the curve's length.
    static float EstimateCurveLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                     engine::Vector3 p3);
};

} // namespace Zentavo::InGameSystem
