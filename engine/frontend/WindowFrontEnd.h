#pragma once

#include "engine/frontend/SdlWindow.h"

#include <memory>
#include <string>

// The window front end: what a desktop run adds to the engine.
//
// Open makes the window and its OpenGL context, installs the OpenGL render backend and the device
// audio backend (the null one stays when no audio device opens), starts the overlay and routes the
// window's events to the input devices. A frame loop then calls, once per frame:
//   PumpEvents()  before Engine::Step, so the step's input update sees this frame's events;
//   Present(dt)   after it, to draw the overlay over the frame the engine drew and show it.
// Closing (the destructor) puts the null backends back while the context still exists, then closes
// the window. Main thread only; one front end at a time.

namespace engine {

class DebugOverlay;
class SdlInputBridge;

// The open window with everything it drives; see the banner above.
class WindowFrontEnd {
public:
    // nullptr, with the reason in `error`, when no window can be shown (no display, no usable
    // OpenGL); nothing is left installed then.
    static std::unique_ptr<WindowFrontEnd> Open(const WindowSettings& settings, std::string* error);

    // Made through Open.
    WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;
    ~WindowFrontEnd();

    void PumpEvents();
    void Present(float frameSeconds);

    const SdlWindow& window() const { return *sdlWindow; }
    // False when presenting does not wait for the display, so the loop must pace itself.
    bool syncsToDisplay() const;
    bool hasAudioDevice() const;

private:
    void UpdateScreenSize() const;

    std::unique_ptr<SdlWindow> sdlWindow;
    std::unique_ptr<DebugOverlay> overlay;
    std::unique_ptr<SdlInputBridge> input;
};

} // namespace engine
