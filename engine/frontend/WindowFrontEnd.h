#pragma once

#include "engine/frontend/FrameTimes.h"
#include "engine/frontend/SdlWindow.h"

#include <memory>
#include <string>

union SDL_Event;

// The window front end: what a desktop run adds to the engine.
//
// Open makes the window and its OpenGL context (at the size the player left it, when a data
// folder is given), installs the OpenGL render backend and the device audio backend (the null one
// stays when no audio device opens), starts the UI painter and the overlay and routes the window's
// events to the input devices and to the UI under the mouse (or finger): the window clicks, drags
// and scrolls the controls where it paints them, so the engine's own pointer routing keeps only
// the press handlers while it is open; the pointer over an overlay panel (the debug menu) goes to
// that panel alone. The fog takes the sky's horizon colour. A frame loop then calls, once per
// frame:
//   PumpEvents()  before Engine::Step, so the step's input update sees this frame's events and the
//                 canvases already have the window's size;
//   Present(dt)   after it, to paint the UI model and the overlay over the frame the engine drew,
//                 and show it.
// Keys of the window itself: F11 toggles full screen, F3 the frame-time overlay, F10 the debug menu. Closing
// (the destructor) remembers the window's size, puts the null backends back while the context still exists,
// then closes the window. Main thread only; one front end at a time.

namespace engine {

class DebugOverlay;
class SdlInputBridge;
class UiPainter;
class UiPointer;

// The open window with everything it drives; see the banner above.
class WindowFrontEnd {
public:
    // nullptr, with the reason in `error`, when no window can be shown (no display, no usable
    // OpenGL); nothing is left installed then. With a memory folder the size the player left the
    // window at replaces the settings' one, and the size is kept there on closing.
    static std::unique_ptr<WindowFrontEnd> Open(const WindowSettings& settings, std::string* error,
                                                const std::string& memoryFolder = {});

    // Made through Open.
    WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;
    ~WindowFrontEnd();

    void PumpEvents();
    void Present(float frameSeconds);

    // Writes the frame being presented next as PNG (taken just before it is shown); false, with
    // the reason in `error`, when it cannot be written.
    bool CaptureNextFrame(const std::string& path);
    const std::string& captureError() const { return captureFailure; }
    bool captured() const { return captureDone; }

    const SdlWindow& window() const { return *sdlWindow; }
    SdlWindow& window() { return *sdlWindow; }
    // False when presenting does not wait for the display, so the loop must pace itself.
    bool syncsToDisplay() const;
    bool hasAudioDevice() const;
    bool hasSystemFont() const;
    const FrameTimes& frameTimes() const { return times; }
    DebugOverlay& debugOverlay() { return *overlay; }

private:
    void UpdateScreenSize() const;
    void HandleWindowKeys(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void Capture();
    void RememberSize() const;

    std::unique_ptr<SdlWindow> sdlWindow;
    std::unique_ptr<DebugOverlay> overlay;
    std::unique_ptr<UiPainter> painter;
    std::unique_ptr<UiPointer> pointer;
    std::unique_ptr<SdlInputBridge> input;
    FrameTimes times;
    std::string memory;
    std::string capturePath;
    std::string captureFailure;
    bool captureDone = false;
};

} // namespace engine
