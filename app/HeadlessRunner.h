#pragma once

#include <cstdint>
#include <optional>

namespace Zentavo::Autoplay {
class AutoplayDriver;
}

namespace app {

// Drives the frame loop without a window: fixed frames of simulated time as fast as the machine
// allows, until the frame budget is spent or the game asks to quit.
class HeadlessRunner {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    // Frames a headless run takes when no count is given: ten seconds of play.
    static constexpr std::int64_t DefaultFrames = 600;

    // Returns the number of frames run. With an autoplay driver it runs before every frame, and the
    // run also ends once the driver is done.
    static std::int64_t Run(std::optional<std::int64_t> frames,
                            Zentavo::Autoplay::AutoplayDriver* autoplay = nullptr);
};

} // namespace app
