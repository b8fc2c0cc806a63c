#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// One corner of a triangle as the lit shader reads it.
struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

// The triangles of one of the simple shapes, built on the CPU. Every shape fits the unit box
// centred on its origin (a renderer's size scales it to its extent); the round shapes stand on the
// y axis, the plane lies in x-z facing up and the quad in x-y facing -z.
struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    static PrimitiveMesh Build(PrimitiveShape shape);

    static PrimitiveMesh Cube();
    static PrimitiveMesh Sphere(int segments, int rings);
    static PrimitiveMesh Cylinder(int segments);
    // Half-spheres of radius 0.5 across and 0.25 up, so a capsule sized (1, 2, 1) has round ends.
    static PrimitiveMesh Capsule(int segments, int capRings);
    static PrimitiveMesh Plane();
    static PrimitiveMesh Quad();
};

} // namespace engine
