#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace engine {

// A triangle mesh in the object's local space: road surfaces, kerbs, the shape of a track.
//
// Triangles are index triples into the vertices, wound clockwise when seen from their front face;
// rays hit front faces only, contacts push from both sides. A mesh on a moving Rigidbody collides as
// its convex hull. SetMesh checks the data: indices out of range or a count that is not a multiple of
// three are refused (logged, the previous mesh is kept).
class MeshCollider : public Collider {
public:
    MeshCollider() = default;

    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return meshVertices; }
    const std::vector<int>& triangles() const { return meshTriangles; }

protected:
    void DescribeShape(physics_detail::ShapeSignature& signature) const override;
    void BuildShape(physics_detail::ShapeBuild& build) const override;
    bool ContainsLocalPoint(Vector3 localPoint) const override;

private:
    std::vector<Vector3> meshVertices;
    std::vector<int> meshTriangles;
    std::uint64_t revision = 0;
};

} // namespace engine
