#pragma once

#include "engine/frontend/GlMesh.h"
#include "engine/frontend/GlShaderProgram.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/render/RenderBackend.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

class RibbonRenderer;

// Draws the game with OpenGL 3: every camera's renderers as the simple shapes, lit by one fixed sun,
// render textures as framebuffers, immediate drawing for blits and bakes, and pixels read back into
// textures. Made by the window once its context is current; every call needs that context.
//
// Materials whose shader is "Unlit/..." or "TextureBaker" are drawn flat; the rest are lit. A
// renderer's colour is its first material's "_Color" (white when never set, light grey without a
// material), times "_MainTex" when it has one.
//
// A camera that clears to its skybox gets the sky as a gradient from the horizon up. Each camera
// draws the ribbons (roads and their lines) first, then the opaque renderers, then the sky where
// nothing covers it, then the see-through renderers (shadows, faint gates) and the lines without
// writing depth, so nothing behind them is hidden.
//
// The render settings apply to every camera: the scene fog (linear, by distance from the eye), the
// material quality's keyword (the high quality adds the sun's highlight), the render resolution
// (the screen's cameras draw into a picture that share of the screen's size, stretched over the
// screen at the end of the frame) and the hard-shadow mode (solid shapes that cast shadows are
// flattened onto the ground along the sun; the soft mode's shadows are the blobs the window's
// dressing lays under cars). A camera with occlusion culling leaves out the renderers wholly
// outside its view.
class GlRenderBackend final : public RenderBackend {
public:
    // The sun shines along this world direction; the ambient part keeps faces turned away readable.
    static constexpr float Ambient = 0.35f;
    static Vector3 SunDirection();

    // nullptr, with the reason in `error`, when the context cannot build the programs.
    static std::unique_ptr<GlRenderBackend> Create(const std::string& glslVersionLine, std::string* error);

    // Made through Create, which builds the GPU objects.
    GlRenderBackend() = default;

    std::string_view name() const override { return "opengl"; }
    bool RendersEveryFrame() const override { return true; }
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    // The window's drawable size in pixels; kept at least 1 x 1.
    void SetScreenSize(int drawableWidth, int drawableHeight);

    void BeginFrame() override;
    void EndFrame() override;
    void RenderCamera(const CameraRenderRequest& request) override;
    void SetRenderTarget(RenderTexture* target) override;
    void Clear(bool clearDepth, bool clearColor, Color color) override;
    bool SetPass(const Material& material, int pass) override;
    void DrawImmediate(const ImmediateDraw& draw) override;
    void ReadPixels(RenderTexture* source, PixelRect area, Texture2D& destination, int destX,
                    int destY) override;
    void UploadTexture(const Texture2D& texture) override;
    void Blit(RenderTexture& source, RenderTexture* destination, const Material& material, int pass) override;

    // Binds the screen with its full viewport, for drawing that comes after the game's (the overlay).
    void BindScreen();
    // The GPU image of a texture, uploaded on first use (the UI painter's pictures); 0 for none.
    unsigned int ImageOf(const Texture* texture);

private:
    // Binds a target (nullptr: the screen) with a viewport over all of it.
    void BindTarget(RenderTexture* target);
    void BindCurrentTarget();
    void DrawRenderer(const MeshRenderer& renderer);
    void SetSurface(const Material* material, Color fallbackColor, bool forceUnlit);
    void SetMatrices(const Matrix4x4& model, const Matrix4x4& viewProjection);
    void DrawSky(const CameraRenderRequest& request);
    void DrawRibbons(const CameraRenderRequest& request);
    void DrawLines(const CameraRenderRequest& request);
    // In the hard-shadow mode, every solid shape that casts shadows darkens the ground under the sun.
    void DrawGroundShadows(const CameraRenderRequest& request);
    // The target the screen's cameras draw into while the render resolution is below the screen's
    // (cleared on first use in a frame), or nullptr to draw on the screen itself.
    RenderTexture* ScaledScene();
    // Stretches the picture drawn at the render resolution over the screen.
    void ResolveScaledScene();

    // A ribbon's GPU copy, rebuilt when its version moves on.
    struct RibbonEntry {
        WeakRef<const RibbonRenderer> ribbon;
        std::uint64_t version = 0;
        std::unique_ptr<GlMesh> main;
        std::unique_ptr<GlMesh> stripes;
    };

    int width = 1;
    int height = 1;
    WeakRef<RenderTexture> currentTarget;
    GlShaderProgram program;
    GlShaderProgram skyProgram;
    GlShaderProgram blitProgram;
    std::unique_ptr<GlMesh> skyMesh;
    std::map<const void*, RibbonEntry> ribbons;
    std::array<std::unique_ptr<GlMesh>, 6> shapes;
    std::unique_ptr<GlMesh> immediate;
    std::unique_ptr<GlTextureCache> textures;
    std::shared_ptr<RenderTexture> scaledScene;
    bool scaledSceneDrawn = false;
};

} // namespace engine
