#pragma once

#include <memory>
#include <string>
#include <vector>

// Opening a web page (terms of use, privacy policy, support form, a store page) in the system
// browser.
//
// Rules:
//   - only https addresses are opened; anything else is refused and logged;
//   - the desktop backend starts xdg-open with the address as its one argument (no shell), and
//     does not wait for it;
//   - headless, and in tests, the recording backend keeps the addresses instead of opening them.

namespace engine {

// Where opened addresses go; one backend at a time.
class UrlOpenerBackend {
public:
    virtual ~UrlOpenerBackend() = default;
    // False when the address could not be handed over.
    virtual bool Open(const std::string& url) = 0;
};

// Keeps what it was asked to open.
class RecordingUrlOpener final : public UrlOpenerBackend {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// The front of URL opening; see the banner above.
class UrlOpener {
public:
    // False when refused or when the backend could not open it.
    static bool OpenURL(const std::string& url);
    // The desktop backend (xdg-open), for the window front end.
    static std::unique_ptr<UrlOpenerBackend> MakeDesktopBackend();
    // nullptr puts back the recording backend.
    static void SetBackend(std::unique_ptr<UrlOpenerBackend> backend);
    // The recording backend when it is the one in use, else nullptr.
    static RecordingUrlOpener* recording();
};

} // namespace engine
