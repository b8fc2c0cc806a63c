#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// Immediate drawing: vertices given one by one between Begin and End are drawn into the active
// render target with the pass set last, under a projection and model-view matrix kept on a small
// stack. Used for blits and bakes where a mesh would be overkill.
class GL {
public:
    static void PushMatrix();
    // An unmatched PopMatrix is logged and changes nothing.
    static void PopMatrix();
    // Projection onto the unit square: (0, 0) bottom-left, (1, 1) top-right; model-view identity.
    static void LoadOrtho();
    static void LoadIdentity();
    static void LoadProjectionMatrix(const Matrix4x4& projection);
    static Matrix4x4 projection();
    static Matrix4x4 modelView();

    static void Begin(GLPrimitive primitive);
    static void Vertex3(float x, float y, float z);
    static void Vertex(Vector3 position) { Vertex3(position.x, position.y, position.z); }
    // Hands the vertices since Begin to the backend; an End without Begin is logged and ignored.
    static void End();

    // Clears the active render target.
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);

    // Remembers the pass set last, for the next draw (Material::SetPass calls this).
    static void UsePass(const class Material& material, int pass);

    // An empty stack and no pass; Graphics::Reset calls this.
    static void Reset();
};

} // namespace engine
