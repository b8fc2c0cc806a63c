#pragma once

#include "engine/render/RenderBackend.h"

#include <memory>

// Rendering: cameras, render textures, textures, materials and the backend that draws them.
//
// Rules of use:
//   - Everything goes through one RenderBackend: a NullRenderBackend until the window front end
//     installs its own with Graphics::SetBackend. The null backend records each request (see
//     NullRenderBackend) and keeps render-texture pixels in memory, so headless runs and tests
//     take snapshots, read pixels back and write PNG files as a window would.
//   - A Camera draws the enabled MeshRenderers on active objects whose layer its culling mask shows.
//     Camera::Render draws once by hand; with a backend that draws every frame (a window) the
//     enabled cameras also draw in the frame loop's Render phase, in ascending depth.
//   - Render features (RenderPipeline) add passes to every camera's drawing.
//   - Immediate drawing (GL) draws into the target set with Graphics::SetRenderTarget or
//     RenderTexture::SetActive, with the pass set last by Material::SetPass.
//   - Texture2D::ReadPixels reads the active render texture (the screen when none is active).
//   - Textures, sprites and materials are engine objects held through std::shared_ptr.
// Main thread only.

namespace engine {

class NullRenderBackend;
class RenderTexture;

// Faces of a cube-map target; flat targets use All.
enum class CubemapFace { All = -1, PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// The static front of rendering; see the banner above.
class Graphics {
public:
    static RenderBackend& backend();
    // nullptr puts a fresh NullRenderBackend back.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    // The null backend in use, or nullptr when another backend is installed.
    static NullRenderBackend* nullBackend();

    // Makes target (nullptr: the screen) the active render target for drawing and reading.
    static void SetRenderTarget(RenderTexture* target, int mipLevel = 0, CubemapFace face = CubemapFace::All,
                                int depthSlice = 0);

    // A full-target copy of source into destination (nullptr: the screen) through a material's
    // pass, with the shader globals as they are now (see RenderBackend::Blit).
    static void Blit(RenderTexture& source, RenderTexture* destination, const Material& material,
                     int pass = 0);

    // Draws every enabled camera once, in ascending depth (the frame loop's Render phase does this
    // when the backend draws every frame).
    static void RenderAllCameras();

    // A fresh null backend and the screen as the target; the frame loop's reset does this.
    static void Reset();
};

} // namespace engine
