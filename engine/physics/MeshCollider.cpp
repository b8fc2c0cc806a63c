/*
 * Holds a checked triangle mesh and builds its Bullet shape: a convex hull on a body, a triangle
 * tree otherwise. SetMesh raises the revision, DescribeShape reports it, and BuildShape works from
 * the stored mesh with the lossy scale applied.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/CallSafely.h"
#include "engine/log/Debug.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsInternals.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

namespace engine {

using namespace physics_detail;

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    // All checks come before the first move, so a refused mesh leaves both the old data and the
    // revision untouched. Two empty lists pass them and clear the mesh.
    if (triangles.size() % 3 != 0) {
        Debug::LogError(DescribeObject(this) + ": the triangle list is not a multiple of three; mesh kept");
        return false;
    }
    for (const int index : triangles) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
            Debug::LogError(DescribeObject(this) + ": triangle index " + std::to_string(index) +
                            " is outside the vertex list; mesh kept");
            return false;
        }
    }
    for (const Vector3& v : vertices) {
        if (!IsFinite(v)) {
            Debug::LogError(DescribeObject(this) + ": a vertex is not a finite number; mesh kept");
            return false;
        }
    }
    meshVertices = std::move(vertices);
    meshTriangles = std::move(triangles);
    ++revision;
    return true;
}

void MeshCollider::DescribeShape(ShapeSignature& signature) const {
    signature.kind = 4;
    // Stands in for the mesh data, so a change is noticed without comparing vertices. Setting an
    // identical mesh again still counts as a change.
    signature.revision = revision;
}

void MeshCollider::BuildShape(ShapeBuild& build) const {
    // Leaves build.shape null, which means that there is no shape.
    if (meshTriangles.empty() || meshVertices.empty())
        return;
    const Vector3 s = build.lossyScale;
    if (build.onBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vector3& v : meshVertices)
            hull->addPoint(SafeBt(Vector3::Scale(v, s)), false);
        // addPoint was told not to update the bounds for each point, so they must be worked out
        // once here.
        hull->recalcLocalAabb();
        build.shape = std::move(hull);
        return;
    }
    build.vertexData.reserve(meshVertices.size() * 3);
    for (const Vector3& v : meshVertices) {
        const Vector3 scaled = Vector3::Scale(v, s);
        build.vertexData.push_back(SafeFloat(scaled.x));
        build.vertexData.push_back(SafeFloat(scaled.y));
        build.vertexData.push_back(SafeFloat(scaled.z));
    }
    // Bullet keeps pointers into these arrays instead of copying them, so the build owns its own
    // copy. Both must be filled before the interface is made and not resized afterwards.
    build.indexData = meshTriangles;
    build.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(build.indexData.size() / 3), build.indexData.data(),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(meshVertices.size()), build.vertexData.data(),
        static_cast<int>(3 * sizeof(btScalar)));
    // The shape refers to the interface by raw pointer, so the interface has to outlive it.
    build.shape = std::make_unique<btBvhTriangleMeshShape>(build.meshInterface.get(), true);
}

bool MeshCollider::ContainsLocalPoint(Vector3 localPoint) const {
    (void)localPoint;
    // A mesh counts as a surface without an interior, so no point is ever inside, even where it
    // collides as a hull.
    return false;
}

} // namespace engine
