/*
 * Opens an SDL window with an OpenGL 3 context and reports why when it can't. Open starts the
 * video subsystem, refuses drivers that show nothing, creates the window, lets CreateContext pick
 * a context and shader version, and then applies full screen and sync. Each resource is stored in
 * the object as soon as it exists, so a failure at any step just drops the object and the
 * destructor releases what was made.
 */
#include "engine/frontend/SdlWindow.h"

#include "engine/frontend/GlHeaders.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace engine {

namespace {

// The major number decides first: 4.0 is at least 3.3, but 3.2 is not.
struct GlVersion {
    int major = 0;
    int minor = 0;
    bool AtLeast(int wantedMajor, int wantedMinor) const {
        return major > wantedMajor || (major == wantedMajor && minor >= wantedMinor);
    }
};

// The version as the context reports it; "3.3 (Core Profile) Mesa 22" and "OpenGL ES 3.2" alike.
GlVersion CurrentGlVersion() {
    GlVersion version;
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // There is no version text without a current context. The 0.0 returned then fails any minimum.
    if (text == nullptr) {
        return version;
    }
    // Skips a prefix such as "OpenGL ES " to reach the first digit.
    while (*text != '\0' && (*text < '0' || *text > '9')) {
        ++text;
    }
    // Both numbers must parse; a half-read version is discarded and counts as 0.0.
    if (std::sscanf(text, "%d.%d", &version.major, &version.minor) != 2) {
        return GlVersion{};
    }
    return version;
}

// The video drivers that start without any display: a run on them would show nothing, so it is
// treated as having no display unless the user picked the driver on purpose.
bool IsWindowless(const char* driver) {
    if (driver == nullptr) {
        return true;
    }
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") {
        return false;
    }
    // With SDL_VIDEODRIVER=offscreen the names match and the run goes ahead. If SDL fell back to
    // offscreen by itself, the variable is unset or names another driver, and the run counts as
    // windowless.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return chosen == nullptr || name != chosen;
}

// A std::string can't be built from a null pointer, so a missing text becomes "?".
std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? std::string(text) : std::string("?");
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowSettings& settings, std::string* error) {
    // The executable handles its own signals; the window must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr) {
            *error = std::string("no video: ") + SDL_GetError();
        }
        return nullptr;
    }
    auto opened = std::make_unique<SdlWindow>();
    // Set right after the subsystem starts, so every return below shuts it down again through the
    // destructor.
    opened->videoStarted = true;
    if (const char* driver = SDL_GetCurrentVideoDriver(); IsWindowless(driver)) {
        if (error != nullptr) {
            *error = std::string("no display (only the ") + driver + " video driver started)";
        }
        return nullptr;
    }

    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The hard shadows darken each ground pixel once through the stencil.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    opened->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (opened->window == nullptr) {
        if (error != nullptr) {
            *error = std::string("no window: ") + SDL_GetError();
        }
        return nullptr;
    }
    // Also makes the context current, which the swap interval calls below depend on.
    if (!opened->CreateContext(error)) {
        return nullptr;
    }
    if (settings.fullScreen) {
        opened->SetFullScreen(true);
    }
    // Adaptive sync where the driver has it, plain sync otherwise; no sync at all is only slower.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    } else if (!settings.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    return opened;
}

// Tries the 3.3 core profile requested by Open, then falls back to a 3.0 compatibility context on
// the same window. On failure, whatever was created stays in the members for the destructor.
bool SdlWindow::CreateContext(std::string* error) {
    context = SDL_GL_CreateContext(window);
    core = context != nullptr;
    if (context == nullptr) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        context = SDL_GL_CreateContext(window);
    }
    if (context == nullptr) {
        if (error != nullptr) {
            *error = std::string("no OpenGL 3 context: ") + SDL_GetError();
        }
        return false;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        if (error != nullptr) {
            *error = std::string("the OpenGL context cannot be made current: ") + SDL_GetError();
        }
        return false;
    }
    const GlVersion version = CurrentGlVersion();
    // The driver may hand out another version than the one requested, so the actual one is
    // checked.
    if (!version.AtLeast(3, 0)) {
        if (error != nullptr) {
            *error = "OpenGL " + GlText(GL_VERSION) + " is older than 3.0";
        }
        return false;
    }
    // The shader header follows from the context: core gets 330 core, a compatibility context gets
    // 330 from version 3.3 on, and one reporting 3.1 gets 130, the GLSL of OpenGL 3.0.
    if (core) {
        glslLine = "#version 330 core";
    } else {
        glslLine = version.AtLeast(3, 3) ? "#version 330" : "#version 130";
    }
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    driverText = "OpenGL " + GlText(GL_VERSION) + (core ? " core" : " compatibility") + ", " +
                 GlText(GL_RENDERER) + ", video " + (videoDriver != nullptr ? videoDriver : "?");
    return true;
}

// Releases in reverse order of creation: the context, its window, then the subsystem. The checks
// allow for an Open that stopped halfway.
SdlWindow::~SdlWindow() {
    if (context != nullptr) {
        SDL_GL_DeleteContext(context);
    }
    if (window != nullptr) {
        SDL_DestroyWindow(window);
    }
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Window units, the ones mouse events use. They can differ from the pixels of GetDrawableSize on
// high-density displays.
void SdlWindow::GetWindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window, &width, &height);
}

void SdlWindow::GetDrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window, &width, &height);
}

void SdlWindow::Swap() const {
    SDL_GL_SwapWindow(window);
}

// The desktop flag includes the bit of plain full screen, so either mode counts.
bool SdlWindow::isFullScreen() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Uses the desktop's own resolution, so the display mode stays as it is; a flag of 0 returns to a
// window. False means SDL refused the change.
bool SdlWindow::SetFullScreen(bool value) {
    return SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

} // namespace engine
