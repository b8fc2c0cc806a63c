#include "app/GameBoot.h"
#include "app/HeadlessRunner.h"

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"

#include <csignal>
#include <iostream>

namespace {

void RequestQuit(int) { engine::Application::Quit(); }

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

    if (!app::GameBoot::Boot(parse.options)) {
        return 1;
    }
    if (!engine::Application::isHeadless()) {
        engine::Debug::LogWarning("This build has no window front end; running headless.");
    }
    const auto frames = app::HeadlessRunner::Run(parse.options.frames);
    engine::Debug::Log("Ran " + std::to_string(frames) + " frames.");
    app::GameBoot::Shutdown();
    return 0;
}
