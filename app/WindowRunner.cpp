/*
 * Keeps one game window for the whole program and runs the frame loop in it. Open creates the
 * window and sets the desktop backends, Run drives frames through it, and Close destroys it; all
 * three reach it through Window(). Within a frame the order is events, scripted input, dressing,
 * step, present, then waiting, and the measured length of that frame becomes the next step's time.
 * Builds without ZENTAVO_HAVE_FRONTEND get functions that open nothing and run no frames.
 */
#include "app/WindowRunner.h"

#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/UrlOpener.h"
#include "engine/log/Debug.h"

#ifdef ZENTAVO_HAVE_FRONTEND

#include "game/shell/autoplay/AutoplayDriver.h"
#include "app/SceneDresser.h"
#include "engine/core/Engine.h"
#include "engine/frontend/WindowFrontEnd.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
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

// A rate set by the game wins. Otherwise 0 means no sleeping, because presenting already waits for
// the display.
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
    Window() = engine::WindowFrontEnd::Open(engine::WindowSettings{}, &error,
                                            engine::Application::persistentDataPath());
    if (!Window()) {
        engine::Debug::LogWarning("No window (" + error + "); running headless.");
        return false;
    }
    // With a desktop the game opens pages in the browser and shows due reminders as notifications.
    engine::UrlOpener::SetBackend(engine::UrlOpener::MakeDesktopBackend());
    engine::DesktopNotifier::SetBackend(engine::DesktopNotifier::MakeDesktopBackend());
    return true;
}

std::int64_t WindowRunner::Run(std::optional<std::int64_t> frames) {
    engine::LaunchOptions options;
    options.frames = frames;
    std::int64_t count = 0;
    Run(options, count);
    return count;
}

bool WindowRunner::Run(const engine::LaunchOptions& options, std::int64_t& framesRun,
                       AutoplayDriver* autoplay) {
    framesRun = 0;
    engine::WindowFrontEnd* window = Window().get();
    if (window == nullptr) {
        // Without a window no frame is run, so a requested screenshot counts as failed.
        return options.screenshotPath.empty();
    }
    const bool benchmark = options.benchFrames.has_value();
    std::optional<std::int64_t> frames = benchmark ? options.benchFrames : options.frames;
    if (!frames && !options.screenshotPath.empty()) {
        frames = ScreenshotFrames;
    }
    // The benchmark leaves out its first second (at 60 frames a second): shader builds, first uploads.
    const std::int64_t warmUp = benchmark ? std::min<std::int64_t>(60, *frames / 4) : 0;
    engine::FrameTimes measured(benchmark ? static_cast<std::size_t>(*frames) : 1);
    std::int64_t& count = framesRun;
    Clock::time_point last = Clock::now();
    float frameSeconds = FirstFrameSeconds;
    while ((!frames || count < *frames) && !engine::Application::isQuitRequested() &&
           (autoplay == nullptr || !autoplay->Done())) {
        const Clock::time_point started = Clock::now();
        window->PumpEvents();
        if (autoplay != nullptr) {
            autoplay->BeforeFrame();
        }
        // Events or the scripted player may have asked to quit just now; leaving here skips the
        // step, and the frame is not counted.
        if (engine::Application::isQuitRequested()) {
            break;
        }
        SceneDresser::DressNewObjects();
        engine::Engine::Step(frameSeconds);
        if (autoplay != nullptr) {
            autoplay->AfterFrame();
        }
        // The capture must be requested before Present shows the last frame: with 60 frames this
        // happens when count is 59.
        if (frames && count + 1 == *frames && !options.screenshotPath.empty()) {
            window->CaptureNextFrame(options.screenshotPath);
        }
        window->Present(frameSeconds);
        ++count;
        // count is already raised here. With 100 benchmark frames warmUp is 25, so frames 26 to
        // 100 are measured.
        if (benchmark && count > warmUp) {
            measured.Add(SecondsBetween(started, Clock::now()));
        }

        if (const int rate = benchmark ? 0 : FrameRateToKeep(*window); rate > 0) {
            // The deadline counts from the end of the previous frame, so work already done
            // shortens the wait: at 144 frames a second the period is about 6.9 ms, and 5 ms of
            // work leaves about 1.9 ms of sleep. A deadline already past does not wait.
            std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(1.0 / rate)));
        }
        // Taken after the sleep, so the wait is part of the time the next step simulates. A stall
        // of 0.5 s arrives there as 0.1 s.
        const Clock::time_point now = Clock::now();
        frameSeconds = std::clamp(SecondsBetween(last, now), 0.0f, MaxFrameSeconds);
        last = now;
    }
    if (benchmark) {
        std::printf("frame time over %zu frames: p50 %.2f ms, p95 %.2f ms, p99 %.2f ms\n", measured.count(),
                    static_cast<double>(measured.Percentile(50.0f) * 1000.0f),
                    static_cast<double>(measured.Percentile(95.0f) * 1000.0f),
                    static_cast<double>(measured.Percentile(99.0f) * 1000.0f));
        std::fflush(stdout);
    }
    if (options.screenshotPath.empty()) {
        return true;
    }
    if (!window->captured()) {
        const std::string reason =
            window->captureError().empty() ? "the run ended before its last frame" : window->captureError();
        engine::Debug::LogError("No screenshot: " + reason);
        return false;
    }
    engine::Debug::Log("Screenshot: " + options.screenshotPath);
    return true;
}

// Does nothing when no window is open, and Open may be called again afterwards.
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

// Screenshots and benchmarks need a window, so asking for either is a failure here; a plain run
// succeeds with zero frames.
bool WindowRunner::Run(const engine::LaunchOptions& options, std::int64_t& framesRun, AutoplayDriver*) {
    framesRun = 0;
    return options.screenshotPath.empty() && !options.benchFrames;
}

void WindowRunner::Close() {}

} // namespace app

#endif
