/*
 * Samples a cubic Bézier curve into spaced world points. GetWorldPoints moves the control points
 * to world space, estimates the length there to choose a step in t, and keeps a sample only when
 * it is far enough from the last one kept. GetPoint evaluates the same curve in local space.
 */
#include "game/race/drift/DriftZonePath.h"

#include "engine/core/Transform.h"

namespace Zentavo::InGameSystem {

namespace {

// Room for the samples of a typical corner.
constexpr std::size_t SampleCapacity = 100;

} // namespace

// The four weights sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. t is not clamped.
engine::Vector3 DriftZonePath::BezierPoint(const BezierData& curve, float t) {
    const float u = 1.0f - t;
    return curve.LocalStartPosition * (u * u * u) + curve.LocalStartControlPosition * (3.0f * t * u * u) +
           curve.LocalFinishControlPosition * (3.0f * t * t * u) + curve.LocalFinishPosition * (t * t * t);
}

engine::Vector3 DriftZonePath::GetPoint(float t) const {
    return BezierPoint(bezier, t);
}

// A straight curve of length 30 with its controls in order along it gives 30 + 30 / 2 = 45.
float DriftZonePath::EstimateCurveLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                         engine::Vector3 p3) {
    const float chord = (p0 - p3).magnitude();
    const float polygon = (p0 - p1).magnitude() + (p1 - p2).magnitude() + (p2 - p3).magnitude();
    return chord + polygon / 2.0f;
}

std::vector<engine::Vector3> DriftZonePath::GetWorldPoints() const {
    const engine::Transform* own = transform();
    const auto toWorld = [own](engine::Vector3 local) {
        return own != nullptr ? own->TransformPoint(local) : local;
    };
    // Converted before measuring, so that the transform's scale counts in the length and in the
    // spacing limits, which are world distances.
    BezierData world;
    world.LocalStartPosition = toWorld(bezier.LocalStartPosition);
    world.LocalStartControlPosition = toWorld(bezier.LocalStartControlPosition);
    world.LocalFinishControlPosition = toWorld(bezier.LocalFinishControlPosition);
    world.LocalFinishPosition = toWorld(bezier.LocalFinishPosition);
    const float length = EstimateCurveLength(world.LocalStartPosition, world.LocalStartControlPosition,
                                             world.LocalFinishControlPosition, world.LocalFinishPosition);

    std::vector<engine::Vector3> points;
    points.reserve(SampleCapacity);
    points.push_back(BezierPoint(world, 0.0f));
    // A curve of no length is a single point; any other is stepped about a metre at a time.
    if (length > 0.0f) {
        const float step = 1.0f / length;
        // On a straight curve of length 30 with evenly spaced controls the estimate is 45 and a
        // step covers about 0.67, so every fifth sample, about 3.33 on, passes the limit of 3. An
        // estimate below 1 makes the first step exceed 1, and the loop adds nothing.
        for (float t = step; t <= 1.0f; t += step) {
            const engine::Vector3 point = BezierPoint(world, t);
            if ((point - points.back()).magnitude() > minVertexDistance) {
                points.push_back(point);
            }
        }
    }
    // Rounding in the summed t can skip 1, and the distance filter can drop the last sample, so
    // the end is evaluated on its own.
    const engine::Vector3 finish = BezierPoint(world, 1.0f);
    if ((finish - points.back()).magnitude() > FinishPointMinDistance) {
        points.push_back(finish);
    }
    return points;
}

} // namespace Zentavo::InGameSystem
