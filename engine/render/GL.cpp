/*
 * Collects immediate-mode vertices in one shared state and hands them to the render backend as a
 * single ImmediateDraw. Begin opens a batch, Vertex3 appends to it, and End stamps it with the
 * matrices, material and pass in force at that moment, so a matrix loaded between Begin and End
 * still applies to the whole batch. A draw or a colour clear then marks the active render texture
 * as drawn.
 */
#include "engine/render/GL.h"

#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct MatrixPair {
    Matrix4x4 projection = Matrix4x4::identity();
    Matrix4x4 modelView = Matrix4x4::identity();
};

struct ImmediateState {
    MatrixPair current;
    std::vector<MatrixPair> stack;
    std::optional<ImmediateDraw> open;
    // Held weakly: a material destroyed between UsePass and End reads back as null, and the draw
    // goes out without one.
    WeakRef<const Material> material;
    int pass = 0;
};

ImmediateState& State() {
    static ImmediateState state;
    return state;
}

} // namespace

void GL::PushMatrix() {
    State().stack.push_back(State().current);
}

void GL::PopMatrix() {
    ImmediateState& state = State();
    if (state.stack.empty()) {
        Debug::LogError("GL::PopMatrix without a matching PushMatrix");
        return;
    }
    // Both matrices come back together, so a LoadOrtho made after the push is undone completely,
    // projection included.
    state.current = state.stack.back();
    state.stack.pop_back();
}

void GL::LoadOrtho() {
    State().current.projection = Matrix4x4::Ortho(0.0f, 1.0f, 0.0f, 1.0f, -1.0f, 100.0f);
    State().current.modelView = Matrix4x4::identity();
}

void GL::LoadIdentity() {
    State().current.modelView = Matrix4x4::identity();
}

void GL::LoadProjectionMatrix(const Matrix4x4& projection) {
    State().current.projection = projection;
}

Matrix4x4 GL::projection() {
    return State().current.projection;
}
Matrix4x4 GL::modelView() {
    return State().current.modelView;
}

void GL::Begin(GLPrimitive primitive) {
    ImmediateState& state = State();
    if (state.open) {
        Debug::LogError("GL::Begin inside Begin/End: the open vertices are dropped");
    }
    ImmediateDraw draw;
    draw.primitive = primitive;
    state.open = std::move(draw);
}

void GL::Vertex3(float x, float y, float z) {
    ImmediateState& state = State();
    if (!state.open) {
        Debug::LogError("GL::Vertex3 outside Begin/End");
        return;
    }
    state.open->vertices.emplace_back(x, y, z);
}

void GL::End() {
    ImmediateState& state = State();
    if (!state.open) {
        Debug::LogError("GL::End without Begin");
        return;
    }
    // The batch is moved out and closed before the backend is called, so the state can take a new
    // Begin even while the draw runs.
    ImmediateDraw draw = std::move(*state.open);
    state.open.reset();
    draw.projection = state.current.projection;
    draw.modelView = state.current.modelView;
    draw.material = state.material.get();
    draw.pass = state.pass;
    Graphics::backend().DrawImmediate(draw);
    if (RenderTexture* target = RenderTexture::active()) {
        target->MarkDrawn();
    }
}

void GL::Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth) {
    (void)depth;
    Graphics::backend().Clear(clearDepth, clearColor, backgroundColor);
    // A depth-only clear does not count as drawing into the texture.
    if (RenderTexture* target = RenderTexture::active(); target != nullptr && clearColor) {
        target->MarkDrawn();
    }
}

void GL::UsePass(const Material& material, int pass) {
    State().material = &material;
    State().pass = pass;
}

void GL::Reset() {
    // This also discards a batch still open, so a Vertex3 right after a reset is logged as outside
    // Begin/End.
    State() = ImmediateState{};
}

} // namespace engine
