/*
 * Builds the simple shapes by appending vertices and triangle indices to one PrimitiveMesh. Build
 * picks a shape and its level of detail; flat shapes are made by AddFace, round ones from rings of
 * vertices that AddGrid joins, with AddCap closing the cylinder. A piece's indices are offset by
 * the vertex count from before it was appended, so pieces can follow one another in the same mesh.
 * Pieces do not share vertices, which lets one position carry a different normal in each.
 */
#include "engine/frontend/PrimitiveMesh.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

constexpr float Half = 0.5f;

// Appends a flat four-cornered face, corners in order around it.
void AddFace(PrimitiveMesh& mesh, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // A face has four vertices of its own, since its neighbours need other normals at the same
    // corners: a cube takes 24 vertices and 36 indices.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, normal, {0.0f, 0.0f}});
    mesh.vertices.push_back({b, normal, {1.0f, 0.0f}});
    mesh.vertices.push_back({c, normal, {1.0f, 1.0f}});
    mesh.vertices.push_back({d, normal, {0.0f, 1.0f}});
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        mesh.indices.push_back(base + i);
    }
}

// Joins a grid of (columns + 1) x (rows + 1) vertices, laid out row after row from `base`, into quads.
void AddGrid(PrimitiveMesh& mesh, std::uint32_t base, int columns, int rows) {
    // A row has one vertex more than it has columns: with 32 columns the vertex below `a` is a +
    // 33.
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride;
            const std::uint32_t d = c + 1;
            // The two triangles share the edge b-c and turn the same way round. At a sphere's
            // poles one of them has practically no area, because the pole's vertices coincide.
            for (const std::uint32_t i : {a, c, b, b, c, d}) {
                mesh.indices.push_back(i);
            }
        }
    }
}

// A ring of the round shapes: the point at angle `turn` (0..1 around y) on a circle of radius 0.5.
Vector3 RingPoint(float turn, float y) {
    // A turn of 0 lies on +x and 0.25 on +z.
    const float angle = turn * 2.0f * Mathf::PI;
    return {Half * std::cos(angle), y, Half * std::sin(angle)};
}

// A flat disc closing a round shape at height y, facing up or down.
void AddCap(PrimitiveMesh& mesh, int segments, float y, bool up) {
    const Vector3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    // The rim's positions are repeated rather than shared with the side, because the normals here
    // point along y. The centre comes first, so rim point i is at centre + 1 + i.
    const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({{0.0f, y, 0.0f}, normal, {0.5f, 0.5f}});
    for (int i = 0; i <= segments; ++i) {
        const Vector3 p = RingPoint(static_cast<float>(i) / static_cast<float>(segments), y);
        // The rim's x and z run from -0.5 to 0.5, so adding 0.5 fits the disc to the circle inside
        // the texture's square.
        mesh.vertices.push_back({p, normal, {p.x + 0.5f, p.z + 0.5f}});
    }
    for (int i = 0; i < segments; ++i) {
        const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
        if (up) {
            mesh.indices.insert(mesh.indices.end(), {centre, a + 1, a});
        } else {
            mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
        }
    }
}

// Rings of an ellipsoid with radius 0.5 across and `height` up, centred at `centreY`, from polar
// angle `fromPolar` to `toPolar` (0 is the top).
void AddEllipsoidBand(PrimitiveMesh& mesh, int segments, int rings, float height, float centreY,
                      float fromPolar, float toPolar, float vFrom, float vTo) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int ring = 0; ring <= rings; ++ring) {
        // `rings` and `segments` must be above zero, since both are divisors here.
        const float t = static_cast<float>(ring) / static_cast<float>(rings);
        const float polar = fromPolar + (toPolar - fromPolar) * t;
        const float across = std::sin(polar);
        const float up = std::cos(polar);
        // The first and last points of a ring coincide but carry u 0 and u 1. With a single shared
        // vertex the last column would run its texture backwards from nearly 1 to 0.
        for (int segment = 0; segment <= segments; ++segment) {
            const float turn = static_cast<float>(segment) / static_cast<float>(segments);
            const float angle = turn * 2.0f * Mathf::PI;
            const Vector3 p(Half * across * std::cos(angle), centreY + height * up,
                            Half * across * std::sin(angle));
            // The gradient of the ellipsoid, so lighting stays right after the renderer's scale.
            const Vector3 n =
                Vector3((p.x) / (Half * Half), (p.y - centreY) / (height * height), (p.z) / (Half * Half))
                    .normalized();
            // With height 0.25 and a polar angle of 45 degrees, the point is 0.354 across and
            // 0.177 up, and n is about (0.447, 0.894). A scale of (1, 2, 1) halves a normal's y,
            // which brings it back to 45 degrees, as on a true sphere. v is turned over, so the
            // top gets the higher value.
            mesh.vertices.push_back({p, n, {turn, 1.0f - (vFrom + (vTo - vFrom) * t)}});
        }
    }
    AddGrid(mesh, base, segments, rings);
}

} // namespace

PrimitiveMesh PrimitiveMesh::Build(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Sphere:
        return Sphere(32, 16);
    case PrimitiveShape::Cylinder:
        return Cylinder(32);
    case PrimitiveShape::Capsule:
        return Capsule(32, 8);
    case PrimitiveShape::Plane:
        return Plane();
    case PrimitiveShape::Quad:
        return Quad();
    case PrimitiveShape::Cube:
        // The cube shares the return below with values that match no case.
        break;
    }
    return Cube();
}

PrimitiveMesh PrimitiveMesh::Cube() {
    PrimitiveMesh mesh;
    const float h = Half;
    // On the four side faces the first two corners are the lower ones, so v rises with y.
    AddFace(mesh, {h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, Vector3::right());
    AddFace(mesh, {-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, Vector3::left());
    AddFace(mesh, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, Vector3::up());
    AddFace(mesh, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, Vector3::down());
    AddFace(mesh, {h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, Vector3::forward());
    AddFace(mesh, {-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, Vector3::back());
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Sphere(int segments, int rings) {
    PrimitiveMesh mesh;
    // With equal radii and the full polar range the ellipsoid is a sphere; 32 segments and 16
    // rings give 33 x 17 = 561 vertices.
    AddEllipsoidBand(mesh, segments, rings, Half, 0.0f, 0.0f, Mathf::PI, 0.0f, 1.0f);
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Cylinder(int segments) {
    PrimitiveMesh mesh;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // The top ring comes first because AddGrid takes the next row as the one below; the other
    // order would flip the side's triangles.
    for (const float y : {Half, -Half}) {
        for (int i = 0; i <= segments; ++i) {
            const float turn = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 p = RingPoint(turn, y);
            mesh.vertices.push_back({p, Vector3(p.x, 0.0f, p.z).normalized(), {turn, y + Half}});
        }
    }
    AddGrid(mesh, base, segments, 1);
    AddCap(mesh, segments, Half, true);
    AddCap(mesh, segments, -Half, false);
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Capsule(int segments, int capRings) {
    PrimitiveMesh mesh;
    // Each cap takes 0.25 of the height, which leaves the straight part between y 0.25 and -0.25.
    const float capHeight = Half * Half;
    const float waist = Half - capHeight;
    AddEllipsoidBand(mesh, segments, capRings, capHeight, waist, 0.0f, Mathf::PI * 0.5f, 0.0f, 0.25f);
    // Must be read after the top cap is in: 32 segments and 8 rings have added 33 x 9 = 297
    // vertices by then. The side repeats the caps' edge positions with the same horizontal
    // normals, so the joints shade smoothly, and v runs on from 1 through 0.75 and 0.25 to 0.
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const float y : {waist, -waist}) {
        for (int i = 0; i <= segments; ++i) {
            const float turn = static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 p = RingPoint(turn, y);
            mesh.vertices.push_back(
                {p, Vector3(p.x, 0.0f, p.z).normalized(), {turn, y > 0.0f ? 0.75f : 0.25f}});
        }
    }
    AddGrid(mesh, base, segments, 1);
    AddEllipsoidBand(mesh, segments, capRings, capHeight, -waist, Mathf::PI * 0.5f, Mathf::PI, 0.75f, 1.0f);
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Plane() {
    PrimitiveMesh mesh;
    const float h = Half;
    AddFace(mesh, {-h, 0.0f, -h}, {h, 0.0f, -h}, {h, 0.0f, h}, {-h, 0.0f, h}, Vector3::up());
    return mesh;
}

PrimitiveMesh PrimitiveMesh::Quad() {
    PrimitiveMesh mesh;
    const float h = Half;
    // The cube's back face moved to z = 0, with u growing along x and v along y.
    AddFace(mesh, {-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f}, Vector3::back());
    return mesh;
}

} // namespace engine
