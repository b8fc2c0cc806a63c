#pragma once

#include "engine/platform/LaunchOptions.h"

#include <cstdint>
#include <optional>

namespace Zentavo::Autoplay {
class AutoplayDriver;
}

namespace app {

using Zentavo::Autoplay::AutoplayDriver;

// Drives the frame loop in a window: each frame takes the real time since the last one (clamped,
// so a stall never arrives as one huge step), steps the engine, draws and shows the frame, until
// the window closes, the game asks to quit or the frame budget is spent.
//
// Open before the game boots, so the first scene already sees the real screen; Close after the game
// has shut down. In a build without the front end Open says so and answers false.
//
// With a screenshot file the last frame is written there as PNG (the 60th when no frame count is
// given). With a benchmark count the loop runs that many frames as fast as it can, then prints the
// frame-time percentiles (p50, p95, p99, in milliseconds, the first second left out as warm-up).
class WindowRunner {
public:
    // The longest frame the engine is told about.
    static constexpr float MaxFrameSeconds = 0.1f;
    // What the first frame counts as, before there is a previous one to measure from.
    static constexpr float FirstFrameSeconds = 1.0f / 60.0f;
    // The pace kept when showing a frame does not wait for the display and the game set none.
    static constexpr int FallbackFrameRate = 144;

    // False, with the reason logged, when no window can be shown (no display, no usable OpenGL);
    // the caller runs headless. Not called at all when headless was asked for.
    static bool Open();
    // Frames a screenshot run takes when no count is given.
    static constexpr std::int64_t ScreenshotFrames = 60;

    // Without a budget it runs until the window closes. Returns the number of frames run.
    static std::int64_t Run(std::optional<std::int64_t> frames);
    // The same, with the screenshot and benchmark options and, when given, the scripted player
    // before every frame (the run also ends once it is done); false (after the run) when the
    // screenshot could not be written.
    static bool Run(const engine::LaunchOptions& options, std::int64_t& framesRun,
                    AutoplayDriver* autoplay = nullptr);
    static void Close();
};

} // namespace app
