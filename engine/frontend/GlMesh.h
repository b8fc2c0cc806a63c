#pragma once

#include "engine/frontend/GlHeaders.h"
#include "engine/frontend/PrimitiveMesh.h"

#include <span>

namespace engine {

// Vertex attribute slots shared by every program of the front end.
enum GlAttribute : GLuint { GlPosition = 0, GlNormal = 1, GlUv = 2 };

// Triangles (or lines) in GPU buffers, laid out as MeshVertex.
class GlMesh {
public:
    GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    // Indexed triangles that stay as they are.
    void Upload(const PrimitiveMesh& mesh);
    // Vertices drawn in order, replaced on every call (immediate drawing).
    void Stream(std::span<const MeshVertex> vertices);

    void Draw(GLenum mode) const;

private:
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei count = 0;
    bool indexed = false;
};

} // namespace engine
