#include "app/HeadlessRunner.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"

namespace app {

std::int64_t HeadlessRunner::Run(std::optional<std::int64_t> frames) {
    const std::int64_t budget = frames.value_or(DefaultFrames);
    std::int64_t count = 0;
    while (count < budget && !engine::Application::isQuitRequested()) {
        engine::Engine::Step(FrameSeconds);
        ++count;
    }
    return count;
}

} // namespace app
