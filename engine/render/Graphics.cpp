/*
 * Owns the one render backend and passes target changes, blits and the per-frame camera drawing on
 * to it. The first call that reaches backend() or SetBackend registers two engine hooks: one draws
 * the cameras between BeginFrame and EndFrame when the backend renders every frame, the other runs
 * Reset.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace engine {

namespace {

struct GraphicsState {
    std::unique_ptr<RenderBackend> backend = std::make_unique<NullRenderBackend>();
    bool hooked = false;
};

GraphicsState& State() {
    static GraphicsState state;
    return state;
}

void RenderPhase() {
    RenderBackend& backend = Graphics::backend();
    if (!backend.RendersEveryFrame()) {
        return;
    }
    backend.BeginFrame();
    Graphics::RenderAllCameras();
    backend.EndFrame();
}

// Hooks go in on first use, so a program that never renders pays nothing per frame.
void EnsureHooks() {
    GraphicsState& state = State();
    if (state.hooked) {
        return;
    }
    // Set before the hooks are added, so a call that comes back here meanwhile cannot add them
    // twice.
    state.hooked = true;
    Engine::AddHook(
        EnginePhase::Render, [] { RenderPhase(); }, 0, "graphics");
    Engine::AddHook(
        EnginePhase::Reset, [] { Graphics::Reset(); }, 0, "graphics");
}

} // namespace

RenderBackend& Graphics::backend() {
    EnsureHooks();
    return *State().backend;
}

void Graphics::SetBackend(std::unique_ptr<RenderBackend> backend) {
    EnsureHooks();
    State().backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    // Drawing starts on the screen again instead of in a texture made active under the previous
    // backend.
    RenderTexture::SetActive(nullptr);
    // A backend put in later draws with the settings already made.
    State().backend->RenderSettingsChanged(RenderSettings::Current());
}

NullRenderBackend* Graphics::nullBackend() {
    return dynamic_cast<NullRenderBackend*>(&backend());
}

void Graphics::SetRenderTarget(RenderTexture* target, int mipLevel, CubemapFace face, int depthSlice) {
    (void)mipLevel;
    (void)face;
    (void)depthSlice;
    // GL and the backend each look up the target in their own place, so both have to be told.
    RenderTexture::SetActive(target);
    backend().SetRenderTarget(target);
}

void Graphics::Blit(RenderTexture& source, RenderTexture* destination, const Material& material, int pass) {
    backend().Blit(source, destination, material, pass);
}

void Graphics::RenderAllCameras() {
    std::vector<Camera*> cameras = Camera::allCameras();
    // Stable, so cameras of equal depth keep the order they came in: depths 1, 0, 1 draw as
    // second, first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Rendering one camera may destroy another; a weak handle then gives null and that camera is
    // skipped.
    std::vector<WeakRef<Camera>> handles(cameras.begin(), cameras.end());
    for (const auto& handle : handles) {
        if (Camera* camera = handle.get()) {
            camera->Render();
        }
    }
}

void Graphics::Reset() {
    State().backend = std::make_unique<NullRenderBackend>();
    RenderTexture::SetActive(nullptr);
    RenderSettings::Reset();
    // The default UI material lives as long as the program, so a shader swapped into it has to be
    // put back by hand.
    Material::DefaultUIMaterial()->SetShader(Shader::Find("UI/Default"));
    GL::Reset();
}

} // namespace engine
