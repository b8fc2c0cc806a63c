/*
 * Steps the engine by a fixed frame time until the frame budget is spent, a quit is requested or
 * the autoplay driver is done.
 */
#include "app/HeadlessRunner.h"

#include "game/shell/autoplay/AutoplayDriver.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace app {

std::int64_t HeadlessRunner::Run(std::optional<std::int64_t> frames,
                                 Zentavo::Autoplay::AutoplayDriver* autoplay) {
    const std::int64_t budget = frames.value_or(DefaultFrames);
    std::int64_t count = 0;
    while (count < budget && !engine::Application::isQuitRequested()) {
        if (autoplay != nullptr) {
            autoplay->BeforeFrame();
            // A driver that finishes in BeforeFrame ends the run before the step, so that frame is
            // not counted.
            if (autoplay->Done()) {
                break;
            }
        }
        engine::Engine::Step(FrameSeconds);
        if (autoplay != nullptr) {
            autoplay->AfterFrame();
        }
        ++count;
    }
    return count;
}

} // namespace app
