/*
 * Checks an address and passes it to the one current backend, which either records it or starts
 * the desktop's opener. Recording is the starting state, so nothing leaves the process until
 * SetBackend installs another backend.
 */
#include "engine/platform/UrlOpener.h"

#include "engine/log/Debug.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

extern char** environ;

namespace engine {

namespace {

// Starts xdg-open with the address as its only argument and reaps it without blocking the game.
class DesktopUrlOpener final : public UrlOpenerBackend {
public:
    bool Open(const std::string& url) override {
        std::string program = "xdg-open";
        std::string argument = url;
        char* argv[] = {program.data(), argument.data(), nullptr};
        pid_t child = 0;
        // posix_spawnp searches PATH and returns an error number directly, with 0 for success.
        // Success means the process started, not that a page was shown.
        if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
            return false;
        }
        // xdg-open hands the address over and ends at once; reap it so no zombie is left.
        int status = 0;
        waitpid(child, &status, WNOHANG);
        return true;
    }
};

std::unique_ptr<UrlOpenerBackend>& Backend() {
    static std::unique_ptr<UrlOpenerBackend> backend = std::make_unique<RecordingUrlOpener>();
    return backend;
}

bool IsHttpsAddress(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) {
        return false;
    }
    for (const char c : url) {
        // iscntrl is undefined for negative values, which a plain char above 127 may be.
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') {
            return false;
        }
    }
    return true;
}

} // namespace

bool UrlOpener::OpenURL(const std::string& url) {
    if (!IsHttpsAddress(url)) {
        Debug::LogWarning("Only https addresses are opened; refused: " + url.substr(0, 64));
        return false;
    }
    return Backend()->Open(url);
}

std::unique_ptr<UrlOpenerBackend> UrlOpener::MakeDesktopBackend() {
    return std::make_unique<DesktopUrlOpener>();
}

void UrlOpener::SetBackend(std::unique_ptr<UrlOpenerBackend> backend) {
    Backend() = backend ? std::move(backend) : std::make_unique<RecordingUrlOpener>();
}

// The backend slot keeps ownership, so the pointer is valid only until the next SetBackend.
RecordingUrlOpener* UrlOpener::recording() {
    return dynamic_cast<RecordingUrlOpener*>(Backend().get());
}

} // namespace engine
