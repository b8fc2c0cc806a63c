#pragma once

#include <cstdint>
#include <optional>

namespace app {

// Drives the frame loop in a window: each frame takes the real time since the last one (clamped,
// so a stall never arrives as one huge step), steps the engine, draws and shows the frame, until
// the window closes, the game asks to quit or the frame budget is spent.
//
// Open before the game boots, so the first scene already sees the real screen; Close after the game
// has shut down. In a build without the front end Open says so and answers false.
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
    // Without a budget it runs until the window closes. Returns the number of frames run.
    static std::int64_t Run(std::optional<std::int64_t> frames);
    static void Close();
};

} // namespace app
