#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace engine {

class SdlWindow;

// The developer's overlay in a corner of the window, drawn with the immediate-mode UI library over
// the finished frame: frame time and rate, the active scene, then every DebugOverlayText section.
// It takes no input, so clicks and keys always reach the game.
class DebugOverlay {
public:
    // nullptr, with the reason in `error`, when the UI library cannot start on this window.
    static std::unique_ptr<DebugOverlay> Create(SdlWindow& window, std::string* error);

    // Made through Create.
    DebugOverlay() = default;
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;
    ~DebugOverlay();

    void ProcessEvent(const SDL_Event& event);
    // Draws into the bound framebuffer, which must be the screen.
    void Draw(float frameSeconds);

    // The frame time shown: smoothed, so the figure can be read while it changes.
    float smoothedFrameSeconds() const { return smoothed; }

private:
    bool platformStarted = false;
    bool rendererStarted = false;
    float smoothed = 0.0f;
};

} // namespace engine
