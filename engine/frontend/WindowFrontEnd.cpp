#include "engine/frontend/WindowFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/frontend/DebugOverlay.h"
#include "engine/frontend/GlRenderBackend.h"
#include "engine/frontend/SdlAudioBackend.h"
#include "engine/frontend/SdlInputBridge.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

namespace engine {

namespace {

// The installed backends are looked up each time: an engine reset replaces them with null ones.
GlRenderBackend* InstalledRenderer() {
    return dynamic_cast<GlRenderBackend*>(&Graphics::backend());
}

SdlAudioBackend* InstalledAudio() {
    return dynamic_cast<SdlAudioBackend*>(&AudioSystem::backend());
}

} // namespace

WindowFrontEnd::WindowFrontEnd() = default;

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const WindowSettings& settings, std::string* error) {
    auto frontEnd = std::make_unique<WindowFrontEnd>();
    frontEnd->sdlWindow = SdlWindow::Open(settings, error);
    if (!frontEnd->sdlWindow) {
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> renderer =
        GlRenderBackend::Create(frontEnd->sdlWindow->glslVersionLine(), error);
    if (!renderer) {
        return nullptr;
    }
    frontEnd->overlay = DebugOverlay::Create(*frontEnd->sdlWindow, error);
    if (!frontEnd->overlay) {
        return nullptr;
    }
    Debug::Log("Window: " + frontEnd->sdlWindow->description());
    Graphics::SetBackend(std::move(renderer));
    frontEnd->UpdateScreenSize();
    frontEnd->input = std::make_unique<SdlInputBridge>();

    std::string audioError;
    if (std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Open(&audioError)) {
        Debug::Log("Sound: " + audio->deviceName());
        AudioSystem::SetBackend(std::move(audio));
    } else {
        Debug::LogWarning("Playing without sound (" + audioError + ")");
    }
    return frontEnd;
}

WindowFrontEnd::~WindowFrontEnd() {
    // GPU objects go while their context is still current.
    if (InstalledRenderer() != nullptr) {
        Graphics::SetBackend(nullptr);
    }
    if (InstalledAudio() != nullptr) {
        AudioSystem::SetBackend(nullptr);
    }
    overlay.reset();
    const bool wasOpen = sdlWindow != nullptr;
    sdlWindow.reset();
    if (wasOpen) {
        SDL_Quit();
    }
}

void WindowFrontEnd::UpdateScreenSize() const {
    if (GlRenderBackend* renderer = InstalledRenderer()) {
        int width = 0;
        int height = 0;
        sdlWindow->GetDrawableSize(width, height);
        renderer->SetScreenSize(width, height);
    }
}

void WindowFrontEnd::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        overlay->ProcessEvent(event);
        input->Handle(event, *sdlWindow);
    }
    UpdateScreenSize();
}

void WindowFrontEnd::Present(float frameSeconds) {
    if (GlRenderBackend* renderer = InstalledRenderer()) {
        renderer->BindScreen();
    }
    overlay->Draw(frameSeconds);
    sdlWindow->Swap();
}

bool WindowFrontEnd::syncsToDisplay() const {
    return SDL_GL_GetSwapInterval() != 0;
}

bool WindowFrontEnd::hasAudioDevice() const {
    return InstalledAudio() != nullptr;
}

} // namespace engine
