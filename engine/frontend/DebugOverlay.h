#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

union SDL_Event;

namespace engine {

class FrameTimes;
class SdlWindow;
class UiPainter;

// The immediate-mode UI library's frame over the finished 3D frame: the game's UI model first
// (painted by the UiPainter), then, while it is shown (F3), the developer's overlay in a corner:
// frame time and rate, the frame-time percentiles, the active scene, then every DebugOverlayText
// section. It takes no input, so clicks and keys always reach the game.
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
    void Draw(float frameSeconds, const UiPainter* painter, Vector2 screenSize, const FrameTimes& times);

    bool visible() const { return shown; }
    // The pointer is over one of the overlay's panels (or pressing in one), so the game's UI must not
    // hear it.
    bool WantsPointer() const;
    void SetVisible(bool value) { shown = value; }

    // The frame time shown: smoothed, so the figure can be read while it changes.
    float smoothedFrameSeconds() const { return smoothed; }

private:
    void DrawPanel(const FrameTimes& times) const;

    bool platformStarted = false;
    bool rendererStarted = false;
    float smoothed = 0.0f;
    bool shown = false;
};

} // namespace engine
