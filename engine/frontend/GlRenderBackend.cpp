/*
 * Draws cameras, immediate shapes and blits with OpenGL into the screen or a render texture.
 * Create compiles three programs and uploads the primitive shapes; after that, a frame runs from
 * BeginFrame, which clears the screen, through RenderCamera and the other drawing calls to
 * EndFrame. When the render scale is below one, cameras without a target share an off-screen scene
 * that EndFrame stretches over the window. The current target is remembered and bound again after
 * work that binds another framebuffer. Uniform helpers such as SetSurface write to the program in
 * use, so their callers select it first.
 */
#include "engine/frontend/GlRenderBackend.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frontend/FrontEndLook.h"
#include "engine/frontend/RibbonMesh.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RibbonRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// One program draws everything: lit or flat, tinted, textured through the "_MainTex_ST" transform.
// The normal is turned toward the eye, so planes, quads and open shapes light the same from both sides.
const char* const VertexSource = R"(
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureTransform;
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    gl_Position = uViewProjection * world;
}
)";

// uSunDirection is the way the light travels, so it is negated to point at the sun. Ambient and
// diffuse sum to at most 1: with an ambient of 0.4, a face square to the sun gets 1.0 and one
// turned away gets 0.4. Fog fades linearly with distance from the eye: start 10 and end 110 leave
// half of the surface colour at distance 60.
const char* const FragmentSource = R"(
uniform vec4 uColor;
uniform sampler2D uMainTexture;
uniform int uLit;
uniform vec3 uSunDirection;
uniform vec3 uEyePosition;
uniform float uAmbient;
uniform int uQuality;
uniform int uFog;
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 surface = uColor * texture(uMainTexture, vUv);
    vec3 toEye = uEyePosition - vWorldPosition;
    if (uLit != 0) {
        vec3 normal = normalize(vNormal);
        if (dot(normal, toEye) < 0.0) {
            normal = -normal;
        }
        float diffuse = max(dot(normal, -uSunDirection), 0.0);
        surface.rgb *= uAmbient + (1.0 - uAmbient) * diffuse;
        // The high material quality adds the sun's highlight.
        if (uQuality >= 2) {
            vec3 halfway = normalize(normalize(toEye) - uSunDirection);
            surface.rgb += vec3(0.22 * pow(max(dot(normal, halfway), 0.0), 24.0));
        }
    }
    if (uFog != 0) {
        float clear = clamp((uFogEnd - length(toEye)) / (uFogEnd - uFogStart), 0.0, 1.0);
        surface.rgb = mix(uFogColor, surface.rgb, clear);
    }
    fragColor = surface;
}
)";

// The sky: each pixel's view direction from the inverse of the camera's matrices, coloured by how
// far above the horizon it looks.
const char* const SkyVertexSource = R"(
in vec3 aPosition;
out vec2 vScreen;
void main() {
    vScreen = aPosition.xy;
    // On the far plane: drawn after the scene, it fills only what nothing else covered.
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

// Takes the pixel's point on the far plane back into the world and looks at it from the eye. Above
// the horizon the colour reaches uTop at a direction height of 0.55; at 0.275 it is halfway.
// Depends on the matrix and the eye position belonging to the same camera.
const char* const SkyFragmentSource = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEyePosition;
uniform vec4 uHorizon;
uniform vec4 uTop;
in vec2 vScreen;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vScreen, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uEyePosition);
    float up = smoothstep(0.0, 0.55, direction.y);
    vec3 below = uHorizon.rgb * 0.85;
    vec3 sky = direction.y < 0.0 ? mix(uHorizon.rgb, below, smoothstep(0.0, -0.2, direction.y))
                                 : mix(uHorizon.rgb, uTop.rgb, up);
    fragColor = vec4(sky, 1.0);
}
)";

// Blits: the source over the whole target. The blur program averages four diagonal samples
// uOffset source pixels away (one pass of a widening blur); an offset of 0 is a plain copy.
const char* const BlitVertexSource = R"(
in vec3 aPosition;
out vec2 vUv;
void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

// The four weights of 0.25 sum to 1, so a blur pass keeps the overall brightness.
const char* const BlitFragmentSource = R"(
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uOffset;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 d = uTexel * uOffset;
    fragColor = 0.25 * (texture(uSource, vUv + vec2(d.x, d.y)) + texture(uSource, vUv + vec2(-d.x, d.y)) +
                        texture(uSource, vUv + vec2(d.x, -d.y)) + texture(uSource, vUv + vec2(-d.x, -d.y)));
}
)";

// Light grey for renderers that have no material.
constexpr Color NoMaterialColor(0.8f, 0.8f, 0.8f, 1.0f);

// Decided by the shader's name: rfind from position 0 is a starts-with test, so "Unlit/Color"
// matches and "Custom/Unlit" does not. No material or no shader counts as lit.
bool IsUnlit(const Material* material) {
    if (material == nullptr || !material->shader()) {
        return false;
    }
    const std::string& shader = material->shader()->name();
    return shader.rfind("Unlit/", 0) == 0 || shader == "TextureBaker";
}

// The upper 3x3 of the inverse transpose, as GL wants it (column by column).
std::array<float, 9> NormalMatrix(const Matrix4x4& model) {
    // The inverse transpose keeps normals at right angles to surfaces under uneven scaling. It
    // does change their length, which the fragment shader's normalize evens out.
    const Matrix4x4 inverseTranspose = model.inverse().transpose();
    std::array<float, 9> normal{};
    std::size_t next = 0;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            normal[next++] = inverseTranspose(row, column);
        }
    }
    return normal;
}

// A flat shape has no extent along one axis; its normals still need an invertible matrix.
Vector3 InvertibleSize(Vector3 size) {
    // A size of (2, 0, 3) becomes (2, 1, 3). This is for the normal matrix; the shape itself is
    // still drawn flat.
    auto fix = [](float value) { return std::abs(value) < 1e-6f ? 1.0f : value; };
    return {fix(size.x), fix(size.y), fix(size.z)};
}

// Quads draw as triangles because ImmediateVertices has already split them.
GLenum ModeOf(GLPrimitive primitive) {
    switch (primitive) {
    case GLPrimitive::Lines:
        return GL_LINES;
    case GLPrimitive::LineStrip:
        return GL_LINE_STRIP;
    case GLPrimitive::Triangles:
    case GLPrimitive::Quads:
        break;
    }
    return GL_TRIANGLES;
}

// Immediate vertices carry no texture coordinates: the position's x and y stand in for them.
std::vector<MeshVertex> ImmediateVertices(const ImmediateDraw& draw) {
    // The fixed normal only fills the vertex layout: DrawImmediate draws unlit, so no light is
    // worked out from it.
    auto vertex = [](Vector3 p) { return MeshVertex{p, Vector3::back(), {p.x, p.y}}; };
    std::vector<MeshVertex> vertices;
    if (draw.primitive == GLPrimitive::Quads) {
        // Core profiles have no quads: each four corners become two triangles; a short tail is left out.
        for (std::size_t i = 0; i + 3 < draw.vertices.size(); i += 4) {
            // Both triangles share the diagonal from corner 0 to corner 2. Ten vertices give two
            // quads, so twelve output vertices, and the last two are dropped.
            for (const std::size_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
                vertices.push_back(vertex(draw.vertices[i + corner]));
            }
        }
        return vertices;
    }
    for (const Vector3& p : draw.vertices) {
        vertices.push_back(vertex(p));
    }
    return vertices;
}

} // namespace

// Unit vector along which the light travels. Shading and ground shadows both take it from here, so
// they agree.
Vector3 GlRenderBackend::SunDirection() {
    return (Quaternion::Euler(50.0f, -30.0f, 0.0f) * Vector3::forward()).normalized();
}

// Needs a current GL context. Returns null as soon as one program fails to build, and the partly
// built backend is freed with the pointer.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(const std::string& glslVersionLine,
                                                         std::string* error) {
    auto backend = std::make_unique<GlRenderBackend>();
    if (!backend->program.Build(glslVersionLine, VertexSource, FragmentSource,
                                {{GlPosition, "aPosition"}, {GlNormal, "aNormal"}, {GlUv, "aUv"}}, error)) {
        return nullptr;
    }
    // Each mesh is stored under its enum value, which is how DrawRenderer and DrawGroundShadows
    // look it up.
    for (int shape = 0; shape < static_cast<int>(backend->shapes.size()); ++shape) {
        auto mesh = std::make_unique<GlMesh>();
        mesh->Upload(PrimitiveMesh::Build(static_cast<PrimitiveShape>(shape)));
        backend->shapes[static_cast<std::size_t>(shape)] = std::move(mesh);
    }
    if (!backend->skyProgram.Build(glslVersionLine, SkyVertexSource, SkyFragmentSource,
                                   {{GlPosition, "aPosition"}}, error)) {
        return nullptr;
    }
    if (!backend->blitProgram.Build(glslVersionLine, BlitVertexSource, BlitFragmentSource,
                                    {{GlPosition, "aPosition"}}, error)) {
        return nullptr;
    }
    backend->skyMesh = std::make_unique<GlMesh>();
    // One triangle larger than the screen: its corners at -1 and 3 cover the whole -1..1 square,
    // with no diagonal seam. The sky and the blits both draw it.
    PrimitiveMesh screen;
    screen.vertices = {{{-1.0f, -1.0f, 0.0f}, Vector3::back(), {0.0f, 0.0f}},
                       {{3.0f, -1.0f, 0.0f}, Vector3::back(), {0.0f, 0.0f}},
                       {{-1.0f, 3.0f, 0.0f}, Vector3::back(), {0.0f, 0.0f}}};
    screen.indices = {0, 1, 2};
    backend->skyMesh->Upload(screen);
    backend->immediate = std::make_unique<GlMesh>();
    backend->textures = std::make_unique<GlTextureCache>();
    return backend;
}

// Kept at 1 or more, so a window with no area still gives a valid viewport and scaled scene size.
void GlRenderBackend::SetScreenSize(int drawableWidth, int drawableHeight) {
    width = std::max(1, drawableWidth);
    height = std::max(1, drawableHeight);
}

// A null or dead target means the screen. The viewport is set with each binding, because targets
// differ in size and GL does not adjust it.
void GlRenderBackend::BindTarget(RenderTexture* target) {
    if (target != nullptr && target->IsAlive()) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures->FramebufferOf(*target));
        glViewport(0, 0, target->width(), target->height());
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void GlRenderBackend::BindCurrentTarget() {
    BindTarget(currentTarget.get());
}

void GlRenderBackend::BindScreen() {
    BindTarget(nullptr);
}

// Gives 0, GL's name for no texture, when there is none.
unsigned int GlRenderBackend::ImageOf(const Texture* texture) {
    return texture != nullptr ? textures->ImageOf(texture) : 0u;
}

void GlRenderBackend::BeginFrame() {
    BindScreen();
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise state
    // left by earlier drawing could limit the clear.
    glDisable(GL_SCISSOR_TEST);
    // Menus without a camera stand on the house background.
    const Color background = FrontEndLook::Current().menuBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The clear went to the screen, whichever target is set; drawing after it goes to that target
    // again.
    BindCurrentTarget();
}

// The resolve fills the whole window when a scaled scene was drawn, so anything meant to lie over
// the scene has to be drawn to the screen after this.
void GlRenderBackend::EndFrame() {
    ResolveScaledScene();
    textures->Purge();
    BindCurrentTarget();
}

// Leaves the normal matrix alone; callers set that themselves.
void GlRenderBackend::SetMatrices(const Matrix4x4& model, const Matrix4x4& viewProjection) {
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, model.m.data());
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
}

// Sets colour, lighting and texture for the next draw; the main program must be in use. The
// fallback colour counts only without a material, and forceUnlit overrides what the shader's name
// says.
void GlRenderBackend::SetSurface(const Material* material, Color fallbackColor, bool forceUnlit) {
    const Color color = material != nullptr ? material->color() : fallbackColor;
    glUniform4f(program.Uniform("uColor"), color.r, color.g, color.b, color.a);
    glUniform1i(program.Uniform("uLit"), forceUnlit || IsUnlit(material) ? 0 : 1);
    const Vector2 scale = material != nullptr ? material->mainTextureScale() : Vector2(1.0f, 1.0f);
    const Vector2 offset = material != nullptr ? material->mainTextureOffset() : Vector2(0.0f, 0.0f);
    // Packed as the vertex shader reads it: scale in xy, offset in zw.
    glUniform4f(program.Uniform("uTextureTransform"), scale.x, scale.y, offset.x, offset.y);
    const std::shared_ptr<Texture> texture = material != nullptr ? material->mainTexture() : nullptr;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures->ImageOf(texture.get()));
    glUniform1i(program.Uniform("uMainTexture"), 0);
}

// Draws one renderer with the camera uniforms that RenderCamera has already set. The renderer's
// size scales the shape inside the object's own transform, so children do not inherit it.
void GlRenderBackend::DrawRenderer(const MeshRenderer& renderer) {
    const Transform* transform = renderer.transform();
    if (transform == nullptr) {
        return;
    }
    const Matrix4x4 world = transform->localToWorldMatrix();
    const Matrix4x4 model = world * Matrix4x4::Scale(renderer.size);
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, model.m.data());
    // Built from the adjusted size: a zero along one axis would leave the matrix without an
    // inverse.
    const std::array<float, 9> normal = NormalMatrix(world * Matrix4x4::Scale(InvertibleSize(renderer.size)));
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, normal.data());
    SetSurface(renderer.sharedMaterial().get(), NoMaterialColor, false);
    const auto shape = static_cast<std::size_t>(renderer.shape);
    // A shape value outside the table draws nothing; a negative one turns into a huge index and is
    // skipped as well.
    if (shape < shapes.size()) {
        shapes[shape]->Draw(GL_TRIANGLES);
    }
}

namespace {

// Sorts each renderer into exactly one of RenderCamera's two passes, solid or blended. One without
// a material is solid.
bool IsSeeThrough(const MeshRenderer& renderer) {
    const std::shared_ptr<Material> material = renderer.sharedMaterial();
    return material != nullptr && material->color().a < 0.999f;
}

} // namespace

void GlRenderBackend::DrawSky(const CameraRenderRequest& request) {
    const FrontEndLook& look = FrontEndLook::Current();
    glEnable(GL_DEPTH_TEST);
    // The sky sits at depth 1.0, the very value the buffer is cleared to, so the test must accept
    // equal depths. Depth writes are off, as the sky hides nothing.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    skyProgram.Use();
    // The inverse includes the camera's position, which is why the shader subtracts the eye from
    // the point it gets.
    const Matrix4x4 inverse = (request.projection * request.worldToCamera).inverse();
    glUniformMatrix4fv(skyProgram.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m.data());
    glUniform3f(skyProgram.Uniform("uEyePosition"), request.position.x, request.position.y,
                request.position.z);
    glUniform4f(skyProgram.Uniform("uHorizon"), look.skyHorizon.r, look.skyHorizon.g, look.skyHorizon.b,
                1.0f);
    glUniform4f(skyProgram.Uniform("uTop"), look.skyTop.r, look.skyTop.g, look.skyTop.b, 1.0f);
    skyMesh->Draw(GL_TRIANGLES);
    glDepthMask(GL_TRUE);
}

void GlRenderBackend::DrawRibbons(const CameraRenderRequest& request) {
    // Entries whose ribbon is gone are dropped first, which frees their GPU meshes; erase hands
    // back the next valid iterator.
    for (auto it = ribbons.begin(); it != ribbons.end();) {
        it = it->second.ribbon.get() == nullptr ? ribbons.erase(it) : std::next(it);
    }
    const std::array<float, 9> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (const RibbonRenderer* ribbon : RibbonRenderer::ActiveRibbons()) {
        // Only ribbons on a layer in the camera's mask are drawn.
        if ((request.cullingMask & LayerMask::MaskOf(ribbon->gameObject()->layer)) == 0) {
            continue;
        }
        RibbonEntry& entry = ribbons[ribbon];
        // Meshes are rebuilt when the ribbon's version has changed or the entry belongs to another
        // ribbon; otherwise a ribbon costs two draws and no upload.
        if (entry.ribbon.get() != ribbon || entry.version != ribbon->version()) {
            const RibbonMesh mesh = RibbonMesh::Build(*ribbon);
            entry.ribbon = ribbon;
            entry.version = ribbon->version();
            entry.main = std::make_unique<GlMesh>();
            entry.main->Upload(mesh.main);
            entry.stripes = std::make_unique<GlMesh>();
            entry.stripes->Upload(mesh.stripes);
        }
        const Matrix4x4 model = ribbon->transform()->localToWorldMatrix();
        glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, model.m.data());
        glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, identity.data());
        SetSurface(nullptr, ribbon->color, false);
        entry.main->Draw(GL_TRIANGLES);
        // Stripes come second, so where both lie at the same depth the less-or-equal test lets
        // them win.
        SetSurface(nullptr, ribbon->stripeColor, false);
        entry.stripes->Draw(GL_TRIANGLES);
    }
}

namespace {

// Whether any part of a renderer's shape box can be in the camera's view: false only when all
// eight corners lie beyond the same side of the view volume.
bool MayBeSeen(const MeshRenderer& renderer, const Matrix4x4& viewProjection) {
    const Transform* transform = renderer.transform();
    if (transform == nullptr) {
        return false;
    }
    // Takes the shape as a box reaching 0.5 each way from its centre, scaled to the renderer's
    // size, straight into clip space.
    const Matrix4x4 clip = viewProjection * transform->localToWorldMatrix() * Matrix4x4::Scale(renderer.size);
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the signs: corner 5 is (+0.5, -0.5, +0.5).
        const float p[3] = {(corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                            (corner & 4) != 0 ? 0.5f : -0.5f};
        float c[4];
        for (int row = 0; row < 4; ++row) {
            c[row] = clip(row, 0) * p[0] + clip(row, 1) * p[1] + clip(row, 2) * p[2] + clip(row, 3);
        }
        // In clip space a point is inside when x, y and z each lie between -w and w. Each
        // comparison adds 0 or 1 to the count for its side.
        outside[0] += c[0] < -c[3];
        outside[1] += c[0] > c[3];
        outside[2] += c[1] < -c[3];
        outside[3] += c[1] > c[3];
        outside[4] += c[2] < -c[3];
        outside[5] += c[2] > c[3];
    }
    // Errs toward drawing: a box outside the view whose corners are not all beyond one side still
    // passes, which costs a draw but never loses a visible shape.
    return std::none_of(std::begin(outside), std::end(outside), [](int count) { return count == 8; });
}

// Flattens the world onto the ground plane at `height` along the sun's direction.
Matrix4x4 GroundShadowMatrix(Vector3 sun, float height) {
    Matrix4x4 shadow = Matrix4x4::identity();
    // Keeps a nearly level sun from dividing by almost zero and stretching shadows without end.
    const float down = std::abs(sun.y) < 0.05f ? -0.05f : sun.y;
    // Each point slides along the sun until its y equals height. With sun (0.6, -0.8, 0) and
    // height 2, the point (0, 10, 0) lands at x = 0.75 * 10 - 1.5 = 6 and y = 2.
    shadow(0, 1) = -sun.x / down;
    shadow(0, 3) = sun.x * height / down;
    shadow(1, 1) = 0.0f;
    shadow(1, 3) = height;
    shadow(2, 1) = -sun.z / down;
    shadow(2, 3) = sun.z * height / down;
    return shadow;
}

// Flat shapes, planes and quads, cast none, and of the casting modes only On counts.
bool CastsGroundShadow(const MeshRenderer& renderer) {
    return renderer.shadowCastingMode == ShadowCastingMode::On && renderer.shape != PrimitiveShape::Plane &&
           renderer.shape != PrimitiveShape::Quad;
}

} // namespace

// Returns the shared off-screen scene, or null when cameras should draw straight to the screen.
// The first call of a frame also clears it; later cameras of that frame draw over what is there.
RenderTexture* GlRenderBackend::ScaledScene() {
    const float scale = RenderSettings::Current().renderScale();
    if (scale >= 0.999f) {
        return nullptr;
    }
    // A 1920 x 1080 window at scale 0.75 gives 1440 x 810; neither side falls below 1.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * scale)));
    // A resized window or a new scale needs a new texture. Its contents are undefined, so the flag
    // is reset to force the clear below.
    if (!scaledScene || !scaledScene->IsAlive() || scaledScene->width() != w || scaledScene->height() != h) {
        scaledScene = RenderTexture::Create(w, h, 24, TextureFormat::ARGB32, "Scaled Scene");
        scaledSceneDrawn = false;
    }
    if (!scaledSceneDrawn) {
        // The first camera of the frame finds the house background, as on the screen.
        scaledSceneDrawn = true;
        glBindFramebuffer(GL_FRAMEBUFFER, textures->FramebufferOf(*scaledScene));
        glViewport(0, 0, w, h);
        const Color background = FrontEndLook::Current().menuBackground;
        glClearColor(background.r, background.g, background.b, 1.0f);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return scaledScene.get();
}

void GlRenderBackend::ResolveScaledScene() {
    if (!scaledSceneDrawn || !scaledScene || !scaledScene->IsAlive()) {
        // The flag is dropped on this path too, so the next frame starts with a clear.
        scaledSceneDrawn = false;
        return;
    }
    scaledSceneDrawn = false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textures->FramebufferOf(*scaledScene));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Copies colour only: GL allows linear filtering for colour but not for depth or stencil. The
    // viewport plays no part in a blit, so the window size is given outright.
    glBlitFramebuffer(0, 0, scaledScene->width(), scaledScene->height(), 0, 0, width, height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Presses each caster flat onto a plane just above y = 0 and draws it in translucent black.
// Expects RenderCamera's state: the main program in use, blending and depth test on, solid shapes
// already drawn.
void GlRenderBackend::DrawGroundShadows(const CameraRenderRequest& request) {
    const Matrix4x4 viewProjection = request.projection * request.worldToCamera;
    const Matrix4x4 flatten = GroundShadowMatrix(SunDirection(), 0.07f);
    // All three columns are (0, 1, 0), so normals end up along y; the unlit draw does not shade by
    // them.
    const std::array<float, 9> up = {0, 1, 0, 0, 1, 0, 0, 1, 0};
    SetSurface(nullptr, Color(0.0f, 0.0f, 0.0f, 0.42f), true);
    // Fog would mix its own colour into the black and lighten far shadows. The setting is restored
    // at the end for the draws that follow.
    glUniform1i(program.Uniform("uFog"), 0);
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, up.data());
    // Each ground pixel darkens once, however many shapes fall on it (where the target has a stencil).
    glEnable(GL_STENCIL_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The first shadow on a pixel finds 0 and raises it to 1, so later ones fail there. Fragments
    // that fail the depth test leave the count as it was.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly toward the viewer in depth, so they do not flicker against ground
    // at almost the same depth.
    glPolygonOffset(-1.0f, -1.0f);
    // Walks the full list and not the culled one, so a caster outside the view can still throw its
    // shadow into it.
    for (const MeshRenderer* renderer : request.renderers) {
        if (renderer == nullptr || IsSeeThrough(*renderer) || !CastsGroundShadow(*renderer) ||
            renderer->transform() == nullptr) {
            continue;
        }
        const Matrix4x4 model =
            flatten * renderer->transform()->localToWorldMatrix() * Matrix4x4::Scale(renderer->size);
        SetMatrices(model, viewProjection);
        const auto shape = static_cast<std::size_t>(renderer->shape);
        if (shape < shapes.size()) {
            shapes[shape]->Draw(GL_TRIANGLES);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    const RenderSettings& settings = RenderSettings::Current();
    glUniform1i(program.Uniform("uFog"), settings.fog ? 1 : 0);
}

// Builds each line as flat quads in world space, one per segment, hence the identity model matrix.
// The main program must be in use.
void GlRenderBackend::DrawLines(const CameraRenderRequest& request) {
    const std::array<float, 9> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, Matrix4x4::identity().m.data());
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, identity.data());
    for (const LineRenderer* line : LineRenderer::ActiveLines()) {
        if ((request.cullingMask & LayerMask::MaskOf(line->gameObject()->layer)) == 0) {
            continue;
        }
        const std::vector<Vector3> points = line->WorldPoints();
        if (points.size() < 2) {
            continue;
        }
        // The shader tints whole draws: a line of one colour is one strip, a gradient one strip per
        // segment in the colour of its middle.
        const bool oneColour = line->startColor == line->endColor;
        std::vector<MeshVertex> strip;
        // Six vertices, two triangles, for each segment.
        strip.reserve((points.size() - 1) * 6);
        const float half = line->width * 0.5f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 a = points[i];
            const Vector3 b = points[i + 1];
            const Vector3 along = b - a;
            // Repeated points have no direction, so their segment is left out; the next one starts
            // from the following point.
            if (along.sqrMagnitude() < 1e-8f) {
                continue;
            }
            // Flat lines face straight up; the others turn each segment toward the camera from its
            // midpoint.
            const Vector3 facing = line->alignment == LineAlignment::Flat
                                       ? Vector3::up()
                                       : (request.position - (a + b) * 0.5f).normalized();
            Vector3 across = Vector3::Cross(along, facing);
            // A segment seen end-on runs parallel to its facing, so the cross product vanishes and
            // gives no sideways direction.
            if (across.sqrMagnitude() < 1e-8f) {
                continue;
            }
            // Half the width goes to each side of the line.
            across = across.normalized() * half;
            const MeshVertex corners[4] = {{a - across, facing, {0.0f, 0.0f}},
                                           {a + across, facing, {1.0f, 0.0f}},
                                           {b + across, facing, {1.0f, 1.0f}},
                                           {b - across, facing, {0.0f, 1.0f}}};
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                strip.push_back(corners[corner]);
            }
            if (!oneColour) {
                // Position of the segment's middle along the line, counted in segments and not in
                // length: five points make four segments, coloured at 0.125, 0.375, 0.625 and
                // 0.875.
                const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(points.size() - 1);
                SetSurface(nullptr, Color::Lerp(line->startColor, line->endColor, along), true);
                immediate->Stream(strip);
                immediate->Draw(GL_TRIANGLES);
                // Emptied so the next segment does not draw this one again in its own colour.
                strip.clear();
            }
        }
        if (oneColour && !strip.empty()) {
            SetSurface(nullptr, line->startColor, true);
            immediate->Stream(strip);
            immediate->Draw(GL_TRIANGLES);
        }
    }
}

// Draws one camera in a fixed order: clear, ribbons, solid shapes, ground shadows, sky,
// see-through shapes, lines. The order matters, since the later steps test against the depth the
// solid ones wrote.
void GlRenderBackend::RenderCamera(const CameraRenderRequest& request) {
    RenderTexture* drawInto = request.target;
    if (drawInto == nullptr) {
        // Still null at full scale, which BindTarget takes as the screen.
        drawInto = ScaledScene();
    }
    BindTarget(drawInto);
    glDisable(GL_SCISSOR_TEST);
    // With depth writes left off, the clear would not touch the depth buffer.
    glDepthMask(GL_TRUE);
    switch (request.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        const Color c = request.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    // Keeps the colours of earlier cameras and draws over them, whatever their depth was.
    case CameraClearFlags::Depth:
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
    // Back faces are drawn too; the shader turns their normals toward the eye.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // glUniform calls go to the program in use, so this comes before them.
    program.Use();
    const Matrix4x4 viewProjection = request.projection * request.worldToCamera;
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    const Vector3 sun = SunDirection();
    glUniform3f(program.Uniform("uSunDirection"), sun.x, sun.y, sun.z);
    glUniform3f(program.Uniform("uEyePosition"), request.position.x, request.position.y, request.position.z);
    glUniform1f(program.Uniform("uAmbient"), Ambient);
    const RenderSettings& settings = RenderSettings::Current();
    const MaterialQuality quality = settings.materialQuality();
    // The shader tells only 2 apart, by adding the highlight; 0 and 1 look the same there.
    glUniform1i(program.Uniform("uQuality"),
                quality == MaterialQuality::Low ? 0 : (quality == MaterialQuality::High ? 2 : 1));
    glUniform1i(program.Uniform("uFog"), settings.fog ? 1 : 0);
    glUniform3f(program.Uniform("uFogColor"), settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    glUniform1f(program.Uniform("uFogStart"), settings.fogStartDistance);
    glUniform1f(program.Uniform("uFogEnd"), settings.fogEndDistance);
    // Without occlusion data, a culling camera leaves out at least what lies wholly outside its view.
    std::vector<const MeshRenderer*> shown;
    shown.reserve(request.renderers.size());
    for (const MeshRenderer* renderer : request.renderers) {
        // Null entries are dropped here, so both loops over the shown list can dereference freely.
        if (renderer != nullptr && (!request.occlusionCulling || MayBeSeen(*renderer, viewProjection))) {
            shown.push_back(renderer);
        }
    }
    // Roads first: the ground under them then fails the depth test instead of being shaded twice.
    DrawRibbons(request);
    for (const MeshRenderer* renderer : shown) {
        if (!IsSeeThrough(*renderer)) {
            DrawRenderer(*renderer);
        }
    }
    if (settings.lightShadows == LightShadows::Hard) {
        DrawGroundShadows(request);
    }
    // The sky last among the solid things, on the far plane, so only what nothing covers is shaded.
    if (request.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(request);
        // DrawSky leaves its own program bound, and the draws below set uniforms of the main one.
        program.Use();
    }
    // See-through shapes are hidden by solid ones but write no depth, so they do not cut each
    // other out. They blend in the order of the request's list, and the lines share this state.
    glDepthMask(GL_FALSE);
    for (const MeshRenderer* renderer : shown) {
        if (IsSeeThrough(*renderer)) {
            DrawRenderer(*renderer);
        }
    }
    DrawLines(request);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    // The camera may have drawn elsewhere, so the target chosen through SetRenderTarget is bound
    // again.
    BindCurrentTarget();
}

// Remembered as well as bound, since other methods switch framebuffers and come back to it. Null
// stands for the screen.
void GlRenderBackend::SetRenderTarget(RenderTexture* target) {
    currentTarget = target;
    BindCurrentTarget();
}

// Clears the current target, not that of the last camera. With both flags false nothing is
// cleared.
void GlRenderBackend::Clear(bool clearDepth, bool clearColor, Color color) {
    BindCurrentTarget();
    glDisable(GL_SCISSOR_TEST);
    GLbitfield mask = 0;
    if (clearColor) {
        glClearColor(color.r, color.g, color.b, color.a);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if (clearDepth) {
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if (mask != 0) {
        glClear(mask);
    }
}

// Changes no GL state: it only tells whether the material has that pass. DrawImmediate takes its
// material from the draw itself.
bool GlRenderBackend::SetPass(const Material& material, int pass) {
    return material.shader() != nullptr && pass >= 0 && pass < material.shader()->passCount();
}

void GlRenderBackend::DrawImmediate(const ImmediateDraw& draw) {
    const std::vector<MeshVertex> vertices = ImmediateVertices(draw);
    if (vertices.empty()) {
        return;
    }
    BindCurrentTarget();
    glDisable(GL_SCISSOR_TEST);
    // Without a depth test, later immediate draws cover earlier ones. RenderCamera turns the test
    // on again for itself.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    SetMatrices(Matrix4x4::identity(), draw.projection * draw.modelView);
    const std::array<float, 9> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, identity.data());
    SetSurface(draw.material, Color::white(), true);
    // Fog is switched off in the shared program; RenderCamera sets it afresh for each camera.
    glUniform1i(program.Uniform("uFog"), 0);
    immediate->Stream(vertices);
    immediate->Draw(ModeOf(draw.primitive));
    glUseProgram(0);
}

// Reads a rectangle back from the GPU into the destination's pixels, offset by destX and destY. GL
// rows run from the bottom up, so row 0 is the lowest. The caller waits until the drawing so far
// is finished.
void GlRenderBackend::ReadPixels(RenderTexture* source, PixelRect area, Texture2D& destination, int destX,
                                 int destY) {
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    const bool fromTexture = source != nullptr && source->IsAlive();
    // A null or dead source reads the window's back buffer, the frame not yet presented.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromTexture ? textures->FramebufferOf(*source) : 0);
    if (!fromTexture) {
        glReadBuffer(GL_BACK);
    }
    std::vector<Color32> pixels(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    // Rows are packed without padding, matching the vector's layout of y * width + x.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const Color32 pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(area.width) +
                                         static_cast<std::size_t>(x)];
            destination.SetPixel32(destX + x, destY + y, pixel);
            // The memory copy of the target follows what was read, as the headless backend's does.
            if (fromTexture) {
                source->pixels()[static_cast<std::size_t>(area.y + y) *
                                     static_cast<std::size_t>(source->width()) +
                                 static_cast<std::size_t>(area.x + x)] = pixel;
            }
        }
    }
    // Only the read binding was changed above; this sets reading and drawing to the current target
    // again.
    BindCurrentTarget();
}

void GlRenderBackend::UploadTexture(const Texture2D& texture) {
    textures->Refresh(texture);
}

void GlRenderBackend::Blit(RenderTexture& source, RenderTexture* destination, const Material& material,
                           int pass) {
    (void)pass;
    if (!source.IsAlive()) {
        return;
    }
    // A null destination is the screen, not the current target.
    BindTarget(destination);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The source replaces what was there, alpha included, instead of being mixed over it.
    glDisable(GL_BLEND);
    blitProgram.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures->ImageOf(&source));
    glUniform1i(blitProgram.Uniform("uSource"), 0);
    // The size of one source pixel in texture coordinates: with a source 200 wide, an offset of
    // 1.5 samples 0.0075 to each side.
    glUniform2f(blitProgram.Uniform("uTexel"), 1.0f / static_cast<float>(source.width()),
                1.0f / static_cast<float>(source.height()));
    // Only the blur reads a distance; anything else is copied as it is.
    const bool blur = material.shader() != nullptr && material.shader()->name() == "Hidden/Blur";
    const int offsetId = Shader::PropertyToID("_offset");
    // The material's own value wins over the global one.
    const float offset =
        material.HasProperty(offsetId) ? material.GetFloat(offsetId) : Shader::GetGlobalFloat(offsetId);
    glUniform1f(blitProgram.Uniform("uOffset"), blur ? offset : 0.0f);
    // The full-screen triangle built for the sky serves here as well.
    skyMesh->Draw(GL_TRIANGLES);
    glUseProgram(0);
    // Blending is turned back on, while depth test and culling stay off; RenderCamera and
    // DrawImmediate set all three themselves.
    glEnable(GL_BLEND);
    BindCurrentTarget();
}

} // namespace engine
