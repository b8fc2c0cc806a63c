#include "app/GameBoot.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"

#include <csignal>
#include <iostream>

namespace {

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

    engine::Application::Configure(parse.options);
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    const bool windowed = !parse.options.headless && app::WindowRunner::Open();
    if (!app::GameBoot::Boot(parse.options)) {
        app::WindowRunner::Close();
        return 1;
    }
    const auto frames = windowed ? app::WindowRunner::Run(parse.options.frames)
                                 : app::HeadlessRunner::Run(parse.options.frames);
    engine::Debug::Log("Ran " + std::to_string(frames) + " frames.");
    app::GameBoot::Shutdown();
    app::WindowRunner::Close();
    return 0;
}
