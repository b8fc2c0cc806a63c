#pragma once

#include "engine/frontend/GlMesh.h"
#include "engine/frontend/GlShaderProgram.h"
#include "engine/frontend/GlTextureCache.h"
#include "engine/render/RenderBackend.h"

#include <array>
#include <memory>
#include <string>

namespace engine {

// Draws the game with OpenGL 3: every camera's renderers as the simple shapes, lit by one fixed sun,
// render textures as framebuffers, immediate drawing for blits and bakes, and pixels read back into
// textures. Made by the window once its context is current; every call needs that context.
//
// Materials whose shader is "Unlit/..." or "TextureBaker" are drawn flat; the rest are lit. A
// renderer's colour is its first material's "_Color" (white when never set, light grey without a
// material), times "_MainTex" when it has one.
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

    // Binds the screen with its full viewport, for drawing that comes after the game's (the overlay).
    void BindScreen();

private:
    // Binds a target (nullptr: the screen) with a viewport over all of it.
    void BindTarget(RenderTexture* target);
    void BindCurrentTarget();
    void DrawRenderer(const MeshRenderer& renderer);
    void SetSurface(const Material* material, Color fallbackColor, bool forceUnlit);
    void SetMatrices(const Matrix4x4& model, const Matrix4x4& viewProjection);

    int width = 1;
    int height = 1;
    WeakRef<RenderTexture> currentTarget;
    GlShaderProgram program;
    std::array<std::unique_ptr<GlMesh>, 6> shapes;
    std::unique_ptr<GlMesh> immediate;
    std::unique_ptr<GlTextureCache> textures;
};

} // namespace engine
