/*
 * Turns a line of points into a strip of quads. Sections first works out the left and right edge
 * at each point; Build then walks the segments, cuts them at stripe boundaries and sends the quads
 * to `main` or `stripes`. Neighbouring segments use the same Section at their common point, so
 * their edges meet there. Distance is counted from the first point over the whole walk, so the
 * stripe pattern runs on through corners.
 */
#include "engine/frontend/RibbonMesh.h"

#include "engine/math/Mathf.h"
#include "engine/render/RibbonRenderer.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

Vector3 Flat(Vector3 v) {
    // Directions are measured along the ground alone, so a change of slope does not count as a
    // turn.
    return Vector3{v.x, 0.0f, v.z}.normalized();
}

// To the right of a direction along the ground (left-handed, y up): forward +z has right +x.
Vector3 RightOf(Vector3 direction) {
    return {direction.z, 0.0f, -direction.x};
}

// The two edges of the strip at each point and how sharply the line turns there.
struct Section {
    Vector3 left;
    Vector3 right;
    float turnDegrees = 0.0f;
};

std::vector<Section> Sections(const RibbonRenderer& ribbon) {
    const std::vector<Vector3>& p = ribbon.points;
    const std::size_t n = p.size();
    std::vector<Section> sections(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool hasPrevious = ribbon.closed || i > 0;
        const bool hasNext = ribbon.closed || i + 1 < n;
        // Adding n keeps the unsigned index from wrapping at i = 0. At the ends of an open line
        // the wrapped neighbour is read but not used.
        const Vector3 previous = p[(i + n - 1) % n];
        const Vector3 next = p[(i + 1) % n];
        const Vector3 in = hasPrevious ? Flat(p[i] - previous) : Flat(next - p[i]);
        const Vector3 out = hasNext ? Flat(next - p[i]) : in;
        Vector3 along = (in + out).normalized();
        // At a full reversal `in` and `out` cancel and leave no direction, so the way out is
        // taken.
        if (along.sqrMagnitude() < 0.5f) {
            along = out;
        }
        // A mitre stretches by 1 / cosHalf: at a 90 degree turn cosHalf is 0.707, so a half width
        // of 0.5 becomes 0.707. The floor of 0.5 is reached at 120 degrees and stops sharper
        // corners from shooting out. The offset is stretched alike, to keep its distance from the
        // line.
        const float cosHalf = Mathf::Max(Vector3::Dot(along, out), 0.5f);
        const Vector3 right = RightOf(along);
        const float half = ribbon.width * 0.5f / cosHalf;
        const Vector3 middle =
            p[i] + RightOf(along) * (ribbon.offset / cosHalf) + Vector3{0.0f, ribbon.lift, 0.0f};
        sections[i].left = middle - right * half;
        sections[i].right = middle + right * half;
        sections[i].turnDegrees = hasPrevious && hasNext ? Vector3::Angle(in, out) : 0.0f;
    }
    return sections;
}

void AddQuad(PrimitiveMesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector3& corner : {a, b, c, d}) {
        mesh.vertices.push_back({corner, Vector3::up(), {0.0f, 0.0f}});
    }
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.indices.push_back(base + index);
    }
}

} // namespace

RibbonMesh RibbonMesh::Build(const RibbonRenderer& ribbon) {
    RibbonMesh mesh;
    const std::size_t n = ribbon.points.size();
    if (n < 2 || ribbon.width <= 0.0f) {
        return mesh;
    }
    const std::vector<Section> sections = Sections(ribbon);
    const std::size_t segments = ribbon.closed ? n : n - 1;
    const bool striped = ribbon.stripeLength > 0.0f;
    float travelled = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) {
        const Section& a = sections[i];
        const Section& b = sections[(i + 1) % n];
        const float length = Vector3::Distance(ribbon.points[i], ribbon.points[(i + 1) % n]);
        const bool drawn = ribbon.minTurnDegrees <= 0.0f || a.turnDegrees > ribbon.minTurnDegrees ||
                           b.turnDegrees > ribbon.minTurnDegrees;
        // Empty segments are skipped because `length` is a divisor below.
        if (drawn && length > 0.0f) {
            // Cut at every stripe boundary inside the segment.
            float from = 0.0f;
            while (from < length) {
                float to = length;
                if (striped) {
                    // With stripes of 2, 3 already travelled and a segment of 4, the cuts fall at
                    // 1 and 3. The blocks are then 1, 2 and 3, which go to stripes, main and
                    // stripes.
                    const float nextEdge =
                        (std::floor((travelled + from) / ribbon.stripeLength) + 1.0f) * ribbon.stripeLength;
                    to = Mathf::Min(length, nextEdge - travelled);
                }
                const float t0 = from / length;
                const float t1 = to / length;
                // Judged at the quad's middle, since its ends can lie on a boundary, where
                // rounding might pick either block.
                const auto block = striped ? static_cast<long>(std::floor((travelled + (from + to) * 0.5f) /
                                                                          ribbon.stripeLength))
                                           : 0L;
                PrimitiveMesh& into = block % 2 == 0 ? mesh.main : mesh.stripes;
                AddQuad(into, Vector3::Lerp(a.left, b.left, t0), Vector3::Lerp(a.right, b.right, t0),
                        Vector3::Lerp(a.right, b.right, t1), Vector3::Lerp(a.left, b.left, t1));
                // Steps on a little when rounding puts the boundary at or just behind `from`,
                // which would otherwise repeat the same cut.
                from = Mathf::Max(to, from + 1e-3f);
            }
        }
        // Undrawn segments count too, so the stripes keep their places whichever segments are
        // shown.
        travelled += length;
    }
    return mesh;
}

} // namespace engine
