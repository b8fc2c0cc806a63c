#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

class Camera;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture2D;
struct RenderSettings;

// What a camera clears its target to before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// Primitives of immediate drawing.
enum class GLPrimitive { Triangles, Quads, Lines, LineStrip };

// An area of a render target in whole pixels, from its bottom-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One camera drawing once: where it stands, what it sees and where the picture goes.
struct CameraRenderRequest {
    const Camera* camera = nullptr;
    // nullptr draws to the screen.
    RenderTexture* target = nullptr;
    Vector3 position;
    Quaternion rotation;
    Matrix4x4 worldToCamera;
    Matrix4x4 projection;
    int cullingMask = -1;
    // The camera leaves out what it cannot see (Camera::useOcclusionCulling).
    bool occlusionCulling = true;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    // The enabled renderers on active objects whose layer the culling mask shows, in creation order.
    std::vector<const MeshRenderer*> renderers;
};

// Vertices drawn by immediate drawing with the pass set last, under the given matrices.
struct ImmediateDraw {
    GLPrimitive primitive = GLPrimitive::Triangles;
    std::vector<Vector3> vertices;
    Matrix4x4 projection;
    Matrix4x4 modelView;
    const Material* material = nullptr;
    int pass = 0;
};

// Where drawing goes: the null backend headless, OpenGL in the window front end. The engine calls
// it from the main thread only.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual std::string_view name() const = 0;
    // True when enabled cameras should draw every frame (a window); the null backend answers false,
    // so headless runs draw only what the game renders by hand.
    virtual bool RendersEveryFrame() const { return false; }
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;

    virtual void BeginFrame() {}
    virtual void EndFrame() {}

    virtual void RenderCamera(const CameraRenderRequest& request) = 0;
    // nullptr is the screen.
    virtual void SetRenderTarget(RenderTexture* target) = 0;
    virtual void Clear(bool clearDepth, bool clearColor, Color color) = 0;
    virtual bool SetPass(const Material& material, int pass) = 0;
    virtual void DrawImmediate(const ImmediateDraw& draw) = 0;
    // Copies area of source (nullptr: the screen) into destination at (destX, destY); the caller has
    // already cut the area to fit both.
    virtual void ReadPixels(RenderTexture* source, PixelRect area, Texture2D& destination, int destX,
                            int destY) = 0;
    // The scene's render settings changed (RenderSettings), or this backend was just put in.
    virtual void RenderSettingsChanged(const RenderSettings& settings) { (void)settings; }
    // The pixels of a texture changed in memory (Texture2D::Apply).
    virtual void UploadTexture(const Texture2D& texture) { (void)texture; }
    // Copies all of source over all of destination (nullptr: the screen) through the material's
    // pass, the source being the material's _MainTex for that draw; the active target is the same
    // afterwards. A backend without programs does nothing.
    virtual void Blit(RenderTexture& source, RenderTexture* destination, const Material& material, int pass) {
        (void)source;
        (void)destination;
        (void)material;
        (void)pass;
    }
};

} // namespace engine
