#include "app/WindowRunner.h"

#include "engine/log/Debug.h"

#ifdef ZENTAVO_HAVE_FRONTEND

#include "engine/core/Engine.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<engine::WindowFrontEnd>& Window() {
    static std::unique_ptr<engine::WindowFrontEnd> window;
    return window;
}

float SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<float>(to - from).count();
}

int FrameRateToKeep(const engine::WindowFrontEnd& window) {
    if (engine::Application::targetFrameRate() > 0) {
        return engine::Application::targetFrameRate();
    }
    return window.syncsToDisplay() ? 0 : WindowRunner::FallbackFrameRate;
}

} // namespace

bool WindowRunner::Open() {
    if (Window()) {
        return true;
    }
    if (engine::Application::isHeadless()) {
        engine::Debug::Log("No display found; running headless.");
        return false;
    }
    std::string error;
    Window() = engine::WindowFrontEnd::Open(engine::WindowSettings{}, &error);
    if (!Window()) {
        engine::Debug::LogWarning("No window (" + error + "); running headless.");
        return false;
    }
    return true;
}

std::int64_t WindowRunner::Run(std::optional<std::int64_t> frames) {
    engine::WindowFrontEnd* window = Window().get();
    if (window == nullptr) {
        return 0;
    }
    std::int64_t count = 0;
    Clock::time_point last = Clock::now();
    float frameSeconds = FirstFrameSeconds;
    while ((!frames || count < *frames) && !engine::Application::isQuitRequested()) {
        window->PumpEvents();
        if (engine::Application::isQuitRequested()) {
            break;
        }
        engine::Engine::Step(frameSeconds);
        window->Present(frameSeconds);
        ++count;

        if (const int rate = FrameRateToKeep(*window); rate > 0) {
            std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(1.0 / rate)));
        }
        const Clock::time_point now = Clock::now();
        frameSeconds = std::clamp(SecondsBetween(last, now), 0.0f, MaxFrameSeconds);
        last = now;
    }
    return count;
}

void WindowRunner::Close() {
    Window().reset();
}

} // namespace app

#else

namespace app {

bool WindowRunner::Open() {
    engine::Debug::LogWarning("This build has no window front end; running headless.");
    return false;
}

std::int64_t WindowRunner::Run(std::optional<std::int64_t>) {
    return 0;
}

void WindowRunner::Close() {}

} // namespace app

#endif
