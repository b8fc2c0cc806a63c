/*
 * Holds one vertex array with a vertex and an index buffer, and fills them either once with
 * indexed triangles or anew for each draw. The constructor fixes the attribute layout; Upload and
 * Stream then replace the buffers' contents and set the count and the mode that Draw follows. A GL
 * context must be current throughout, destruction included.
 */
#include "engine/frontend/GlMesh.h"

#include <cstddef>

namespace engine {

namespace {

// With a buffer bound, GL reads this pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers its index buffer, so Draw needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(GlPosition);
    glVertexAttribPointer(GlPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(GlNormal);
    glVertexAttribPointer(GlNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(GlUv);
    glVertexAttribPointer(GlUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlMesh::Upload(const PrimitiveMesh& mesh) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // Goes to the index buffer of the bound vertex array, so that array must be bound here.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    count = static_cast<GLsizei>(mesh.indices.size());
    indexed = true;
}

void GlMesh::Stream(std::span<const MeshVertex> vertices) {
    // The vertex buffer's binding is not vertex array state, so no array is bound; the attributes
    // still refer to this buffer.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    count = static_cast<GLsizei>(vertices.size());
    indexed = false;
}

void GlMesh::Draw(GLenum mode) const {
    if (count == 0) {
        return;
    }
    glBindVertexArray(vertexArray);
    if (indexed) {
        glDrawElements(mode, count, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(mode, 0, count);
    }
    glBindVertexArray(0);
}

} // namespace engine
