/*
 * Takes the program from command line to exit code. Options are parsed and applied, a window is
 * tried, the game boots, one runner plays the frames, and then game and window are taken down in
 * that order. The exit code is 2 for a bad command line, 1 for a failed boot or window run, and 0
 * otherwise.
 */
#include "game/shell/autoplay/AutoplayDriver.h"
#include "app/GameBoot.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"

#include <csignal>
#include <iostream>
#include <memory>

namespace {

// A signal only raises the quit request; the window loop checks it each frame, so shutdown still
// runs.
void RequestQuit(int) {
    engine::Application::Quit();
}

} // namespace

int main(int argc, char** argv) {
    const engine::LaunchOptionsParse parse = engine::LaunchOptions::Parse(argc, argv);
    if (!parse.ok()) {
        std::cerr << "zentavo-racing: " << parse.error << "\n\n" << engine::LaunchOptions::Usage();
        return 2;
    }
    if (parse.options.showHelp) {
        std::cout << engine::LaunchOptions::Usage();
        return 0;
    }
    if (parse.options.showVersion) {
        std::cout << "zentavo-racing " << engine::Application::version() << "\n";
        return 0;
    }

    // Comes before Open, which reads the headless setting and the data path from Application.
    engine::Application::Configure(parse.options);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    const bool windowed = !parse.options.headless && app::WindowRunner::Open();
    if (!app::GameBoot::Boot(parse.options)) {
        app::WindowRunner::Close();
        return 1;
    }
    std::int64_t frames = 0;
    bool windowRunOk = true;
    if (windowed) {
        // Declared in this block so the driver is gone before GameBoot::Shutdown; it stays null
        // without the autoplay option.
        std::unique_ptr<Zentavo::Autoplay::AutoplayDriver> autoplay;
        if (parse.options.autoplay) {
            autoplay = std::make_unique<Zentavo::Autoplay::AutoplayDriver>(std::cout, parse.options.races);
        }
        windowRunOk = app::WindowRunner::Run(parse.options, frames, autoplay.get());
    } else {
        // These options fail instead of falling back to a headless run, but the shutdown below
        // still happens.
        if (!parse.options.screenshotPath.empty() || parse.options.benchFrames) {
            engine::Debug::LogError("--screenshot and --bench-frames need a window; none could be opened.");
            windowRunOk = false;
        } else {
            std::unique_ptr<Zentavo::Autoplay::AutoplayDriver> autoplay;
            if (parse.options.autoplay) {
                autoplay =
                    std::make_unique<Zentavo::Autoplay::AutoplayDriver>(std::cout, parse.options.races);
            }
            frames = app::HeadlessRunner::Run(parse.options.frames, autoplay.get());
        }
    }
    engine::Debug::Log("Ran " + std::to_string(frames) + " frames.");
    app::GameBoot::Shutdown();
    app::WindowRunner::Close();
    return windowRunOk ? 0 : 1;
}
