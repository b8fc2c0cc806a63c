/*
 * Builds the window and all that hangs on it, drives it frame by frame and takes it down again.
 * Each polled event goes to the overlay, then to the window's own keys, then to the UI pointer and
 * the input bridge, unless it is a mouse event the overlay claims. The render and audio backends
 * are handed over to Graphics and AudioSystem, so later code asks those systems for them and copes
 * with finding another kind. Canvas fitting, hit testing and painting all start from the same
 * drawable size, which keeps clicks on what is seen.
 */
#include "engine/frontend/WindowFrontEnd.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/frontend/DebugMenuPanel.h"
#include "engine/frontend/DebugOverlay.h"
#include "engine/frontend/FrontEndLook.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/frontend/GlRenderBackend.h"
#include "engine/frontend/SdlAudioBackend.h"
#include "engine/frontend/SdlInputBridge.h"
#include "engine/frontend/SdlInputMapping.h"
#include "engine/frontend/UiPainter.h"
#include "engine/frontend/UiPointer.h"
#include "engine/frontend/WindowMemory.h"
#include "engine/log/Debug.h"
#include "engine/render/Color32.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageCodec.h"

#include <SDL.h>

#include <fstream>
#include <vector>

namespace engine {

namespace {

// The installed backends are looked up each time: an engine reset replaces them with null ones.
GlRenderBackend* InstalledRenderer() {
    // The cast yields null when a backend of another kind is installed, so callers must check the
    // result.
    return dynamic_cast<GlRenderBackend*>(&Graphics::backend());
}

SdlAudioBackend* InstalledAudio() {
    return dynamic_cast<SdlAudioBackend*>(&AudioSystem::backend());
}

// Drawable pixels can outnumber window units on a high-density display; painting and hit testing
// use the pixels.
Vector2 DrawableSize(const SdlWindow& window) {
    int width = 0;
    int height = 0;
    window.GetDrawableSize(width, height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// A window point (top-left, window units) in drawable pixels from the top-left, as the painter counts.
Vector2 PainterPoint(const SdlWindow& window, int x, int y) {
    int windowWidth = 0;
    int windowHeight = 0;
    window.GetWindowSize(windowWidth, windowHeight);
    const Vector2 drawable = DrawableSize(window);
    const Vector2 bottomUp =
        SdlPointerMap::ScreenPosition(static_cast<float>(x), static_cast<float>(y), windowWidth, windowHeight,
                                      static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    // The pointer map counts rows from the bottom, so the row is turned over: in a drawable 1200
    // high, 1100 from the bottom becomes 100 from the top.
    return {bottomUp.x, drawable.y - bottomUp.y};
}

} // namespace

WindowFrontEnd::WindowFrontEnd() = default;

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(const WindowSettings& settings, std::string* error,
                                                     const std::string& memoryFolder) {
    // Every early return below runs the destructor on a partly built object, which is why the
    // destructor has to accept missing members.
    auto frontEnd = std::make_unique<WindowFrontEnd>();
    frontEnd->memory = memoryFolder;
    WindowSettings wanted = settings;
    if (!memoryFolder.empty()) {
        // Only the size and the full-screen flag are replaced; the other settings stay as the
        // caller gave them.
        if (const std::optional<WindowMemory> remembered = WindowMemory::Load(memoryFolder)) {
            wanted.width = remembered->width;
            wanted.height = remembered->height;
            wanted.fullScreen = remembered->fullScreen;
        }
    }
    frontEnd->sdlWindow = SdlWindow::Open(wanted, error);
    if (!frontEnd->sdlWindow) {
        return nullptr;
    }
    // Held in a local until the steps that can fail are over, so a failed Open leaves the current
    // backend in place. Being declared after frontEnd it is also destroyed before it, while the
    // window's context still exists.
    std::unique_ptr<GlRenderBackend> renderer =
        GlRenderBackend::Create(frontEnd->sdlWindow->glslVersionLine(), error);
    if (!renderer) {
        return nullptr;
    }
    frontEnd->overlay = DebugOverlay::Create(*frontEnd->sdlWindow, error);
    if (!frontEnd->overlay) {
        return nullptr;
    }
    // The renderer is looked up on each call instead of being captured, so after an engine reset
    // the painter gets 0 and no dangling pointer.
    frontEnd->painter = UiPainter::Create([](const Texture* texture) -> unsigned int {
        GlRenderBackend* installed = InstalledRenderer();
        return installed != nullptr ? installed->ImageOf(texture) : 0u;
    });
    if (!frontEnd->painter->hasSystemFont()) {
        Debug::LogWarning("DejaVu Sans is not installed (fonts-dejavu-core); texts use the built-in font.");
    }
    frontEnd->pointer = std::make_unique<UiPointer>();
    // The window clicks, drags and scrolls what it paints; the engine's routing keeps the rest.
    UIEventSystem::SetFrontEndRoutesControls(true);
    // Every finger's press (and the pointer-over-UI question) finds what is painted under it.
    UIEventSystem::SetFrontEndHitTest([shown = frontEnd->sdlWindow.get()](Vector2 point) -> GameObject* {
        // Built anew for each question, so it follows a resized window. HandlePointer sets up its
        // geometry the same way, and the two must stay alike for fingers and mouse to hit the same
        // things.
        UiGeometry geometry(DrawableSize(*shown), FrontEndLook::Current().canvas);
        geometry.SetCamera(UiGeometry::ScreenCamera());
        const UiPointer::Hit hit = UiPointer::At(geometry.FromPointer(point), geometry);
        return hit.graphic != nullptr ? hit.graphic->gameObject() : nullptr;
    });
    Debug::Log("Window: " + frontEnd->sdlWindow->description());
    Graphics::SetBackend(std::move(renderer));
    // Has to follow SetBackend and the painter's creation: it finds the renderer through Graphics
    // and uses the painter without a check.
    frontEnd->UpdateScreenSize();
    // The fog fades the far scene into the sky's horizon.
    RenderSettings::SetFogLook(FrontEndLook::Current().skyHorizon, RenderSettings::Current().fogStartDistance,
                               RenderSettings::Current().fogEndDistance);
    frontEnd->input = std::make_unique<SdlInputBridge>();

    std::string audioError;
    // Sound is optional: a failure here is logged and Open still succeeds.
    if (std::unique_ptr<SdlAudioBackend> audio = SdlAudioBackend::Open(&audioError)) {
        Debug::Log("Sound: " + audio->deviceName());
        AudioSystem::SetBackend(std::move(audio));
    } else {
        Debug::LogWarning("Playing without sound (" + audioError + ")");
    }
    return frontEnd;
}

WindowFrontEnd::~WindowFrontEnd() {
    // The size has to be read while the window still exists.
    if (sdlWindow) {
        RememberSize();
    }
    // GPU objects go while their context is still current.
    if (InstalledRenderer() != nullptr) {
        Graphics::SetBackend(nullptr);
    }
    if (InstalledAudio() != nullptr) {
        AudioSystem::SetBackend(nullptr);
    }
    UIEventSystem::SetFrontEndRoutesControls(false);
    // The installed hit test holds a plain pointer to the window, so it must be gone before the
    // window is.
    UIEventSystem::SetFrontEndHitTest({});
    input.reset();
    painter.reset();
    overlay.reset();
    // Noted before the reset clears the pointer. SDL_Quit shuts down all of SDL, so it comes last,
    // and only if a window had been opened.
    const bool wasOpen = sdlWindow != nullptr;
    sdlWindow.reset();
    if (wasOpen) {
        SDL_Quit();
    }
}

void WindowFrontEnd::RememberSize() const {
    if (memory.empty()) {
        return;
    }
    WindowMemory remembered;
    remembered.fullScreen = sdlWindow->isFullScreen();
    // A full-screen window keeps the size it goes back to.
    if (!remembered.fullScreen) {
        sdlWindow->GetWindowSize(remembered.width, remembered.height);
    } else if (const std::optional<WindowMemory> before = WindowMemory::Load(memory)) {
        remembered.width = before->width;
        remembered.height = before->height;
    } else {
        // With no earlier file the default size is stored. Leaving 0 by 0 would make the next Load
        // refuse the whole file, and the full-screen flag would be lost with it.
        remembered.width = WindowSettings{}.width;
        remembered.height = WindowSettings{}.height;
    }
    std::string error;
    if (!remembered.Save(memory, &error)) {
        Debug::LogWarning("The window's size is not kept: " + error);
    }
}

void WindowFrontEnd::UpdateScreenSize() const {
    const Vector2 drawable = DrawableSize(*sdlWindow);
    // The renderer may have been replaced and is then skipped; the canvases are fitted either way.
    if (GlRenderBackend* renderer = InstalledRenderer()) {
        renderer->SetScreenSize(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
    }
    painter->FitCanvases(drawable);
}

void WindowFrontEnd::HandleWindowKeys(const SDL_Event& event) {
    // Key repeats are dropped, since holding a toggle key would otherwise flip its state over and
    // over.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return;
    }
    if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
        if (!sdlWindow->SetFullScreen(!sdlWindow->isFullScreen())) {
            Debug::LogWarning(std::string("Full screen is not available: ") + SDL_GetError());
        }
    } else if (event.key.keysym.scancode == SDL_SCANCODE_F3) {
        overlay->SetVisible(!overlay->visible());
    } else if (event.key.keysym.scancode == SDL_SCANCODE_F10) {
        DebugMenuPanel::Toggle();
    }
}

void WindowFrontEnd::HandlePointer(const SDL_Event& event) {
    UiGeometry geometry(DrawableSize(*sdlWindow), FrontEndLook::Current().canvas);
    geometry.SetCamera(UiGeometry::ScreenCamera());
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointer->Press(PainterPoint(*sdlWindow, event.button.x, event.button.y), geometry);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            pointer->Release(PainterPoint(*sdlWindow, event.button.x, event.button.y), geometry);
        }
        break;
    case SDL_MOUSEMOTION:
        // Only movement with the left button down counts as a drag; hovering never reaches the
        // pointer.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            pointer->Move(PainterPoint(*sdlWindow, event.motion.x, event.motion.y), geometry);
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        // The position comes from SDL's current mouse state, not from the wheel event.
        SDL_GetMouseState(&x, &y);
        // A flipped wheel reports its steps with the sign reversed, so negating them restores
        // positive as away from the user.
        const float steps =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        pointer->Scroll(PainterPoint(*sdlWindow, x, y), steps, geometry);
        break;
    }
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            pointer->Cancel();
        }
        break;
    default:
        break;
    }
}

void WindowFrontEnd::PumpEvents() {
    SDL_Event event;
    // The canvases take the window's size before anything is pressed by a click in this frame.
    UpdateScreenSize();
    // The overlay is fed each event before WantsPointer is asked, so its answer can take that
    // event into account.
    while (SDL_PollEvent(&event) != 0) {
        overlay->ProcessEvent(event);
        HandleWindowKeys(event);
        // Refitted in the middle of the queue, so a click queued behind the resize is tested
        // against the new layout.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateScreenSize();
        }
        const bool mouse = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                           event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL;
        // The pointer on a panel of the overlay (the debug menu) belongs to the panel: neither the
        // game's UI under it nor its devices hear it.
        if (mouse && overlay->WantsPointer()) {
            continue;
        }
        // A finger also arrives as a pretend mouse: the window clicks what it touches that way, once.
        HandlePointer(event);
        input->Handle(event, *sdlWindow);
    }
    // Picks up a size changed while the queue was handled, for instance by F11, before the
    // engine's step runs.
    UpdateScreenSize();
}

void WindowFrontEnd::Present(float frameSeconds) {
    times.Add(frameSeconds);
    input->Tick(frameSeconds);
    if (GlRenderBackend* renderer = InstalledRenderer()) {
        renderer->BindScreen();
    }
    // The painter is passed in, so the UI is painted as part of the overlay's draw.
    overlay->Draw(frameSeconds, painter.get(), DrawableSize(*sdlWindow), times);
    // Must sit between the drawing and the swap: earlier the picture would lack the UI, and after
    // the swap the back buffer's contents are undefined.
    if (!capturePath.empty()) {
        Capture();
    }
    sdlWindow->Swap();
}

// Only records the request; the result says whether a path was given. The file is written during
// the next Present, after which captured() or captureError() tells how it went. An empty path
// withdraws a pending request.
bool WindowFrontEnd::CaptureNextFrame(const std::string& path) {
    capturePath = path;
    captureDone = false;
    captureFailure.clear();
    return !path.empty();
}

void WindowFrontEnd::Capture() {
    // The request is cleared before any work, so it covers one frame even when writing fails, and
    // is not retried on the next.
    const std::string path = capturePath;
    capturePath.clear();
    const Vector2 size = DrawableSize(*sdlWindow);
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, matching the vector's layout of width times height pixels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The picture is opaque whatever alpha the frame's drawing left behind.
    for (Color32& pixel : pixels) {
        pixel.a = 255;
    }
    const std::vector<std::uint8_t> png = ImageCodec::EncodePng(pixels, width, height, 3);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (png.empty() ||
        !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        captureFailure = "cannot write " + path;
        return;
    }
    // Buffered bytes may reach the disk only on closing, so the stream is checked once more before
    // the capture counts as done.
    file.close();
    if (!file) {
        captureFailure = "cannot write " + path + " (disk full?)";
        return;
    }
    captureDone = true;
}

// SDL reports 0 for immediate swaps; 1 and the adaptive -1 both count as waiting for the display.
bool WindowFrontEnd::syncsToDisplay() const {
    return SDL_GL_GetSwapInterval() != 0;
}

// Asks for the backend in place now, so the answer turns false once an engine reset has replaced
// it.
bool WindowFrontEnd::hasAudioDevice() const {
    return InstalledAudio() != nullptr;
}

bool WindowFrontEnd::hasSystemFont() const {
    return painter->hasSystemFont();
}

} // namespace engine
