#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// What the window asks for when it opens.
struct WindowSettings {
    std::string title = "Zentavo Racing";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullScreen = false;
};

// The game's window and its OpenGL context: 3.3 core where the driver gives one, else a
// compatibility context of at least 3.0. Owns the video subsystem while it is open; closing it
// (the destructor) ends both. The context is current on the thread that opened the window.
class SdlWindow {
public:
    // nullptr, with the reason in `error`, when there is no display, no usable GL or no window.
    static std::unique_ptr<SdlWindow> Open(const WindowSettings& settings, std::string* error);

    // Closed until Open has made the window and its context.
    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow();

    SDL_Window* handle() const { return window; }
    void* glContext() const { return context; }
    // The line that starts every shader for this context ("#version 330 core" on a core context).
    const std::string& glslVersionLine() const { return glslLine; }
    // As the driver names it, for the log.
    const std::string& description() const { return driverText; }
    bool isCoreProfile() const { return core; }

    // In window units (what mouse events use) and in pixels (what GL draws); they differ on
    // high-density displays.
    void GetWindowSize(int& width, int& height) const;
    void GetDrawableSize(int& width, int& height) const;

    void Swap() const;

    bool isFullScreen() const;
    // Desktop-sized full screen, or back to the window; false when the system refuses.
    bool SetFullScreen(bool value);

private:
    bool CreateContext(std::string* error);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::string glslLine;
    std::string driverText;
    bool core = false;
    bool videoStarted = false;
};

} // namespace engine
