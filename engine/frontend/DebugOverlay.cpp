/*
 * Owns the ImGui context and runs one UI frame per Draw over whatever the framebuffer already
 * holds. Create starts the context, then the SDL backend, then the OpenGL one, and two flags
 * record how far it got so that the destructor undoes just that much. Draw opens the frame, lets
 * the painter fill the background list, adds the text panel and the debug menu, and then renders
 * the lot. Events have to pass through ProcessEvent for WantsPointer to know where the pointer is.
 */
#include "engine/frontend/DebugOverlay.h"

#include "engine/backend/FrameRateCounter.h"
#include "engine/core/SceneManager.h"
#include "engine/frontend/DebugMenuPanel.h"
#include "engine/frontend/DebugOverlayText.h"
#include "engine/frontend/FrameTimes.h"
#include "engine/frontend/UiPainter.h"
#include "engine/frontend/SdlWindow.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

namespace engine {

namespace {

// How much of each new frame time goes into the shown figure.
constexpr float Smoothing = 0.1f;

std::string ActiveSceneName() {
    const Scene scene = SceneManager::GetActiveScene();
    const std::string name = scene.IsValid() ? scene.name() : std::string();
    return name.empty() ? std::string("(none)") : name;
}

} // namespace

// On either failure the half-started overlay is destroyed on return, which shuts down what did
// start and frees the context.
std::unique_ptr<DebugOverlay> DebugOverlay::Create(SdlWindow& window, std::string* error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is worth keeping between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();

    auto overlay = std::make_unique<DebugOverlay>();
    overlay->platformStarted = ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
    if (!overlay->platformStarted) {
        if (error != nullptr) {
            *error = "the overlay cannot read this window's events";
        }
        return nullptr;
    }
    overlay->rendererStarted = ImGui_ImplOpenGL3_Init(window.glslVersionLine().c_str());
    if (!overlay->rendererStarted) {
        if (error != nullptr) {
            *error = "the overlay cannot draw with this OpenGL context";
        }
        return nullptr;
    }
    return overlay;
}

// Reverse order of Create: the backends keep their state in the context, so it goes last.
DebugOverlay::~DebugOverlay() {
    if (rendererStarted) {
        ImGui_ImplOpenGL3_Shutdown();
    }
    if (platformStarted) {
        ImGui_ImplSDL2_Shutdown();
    }
    if (ImGui::GetCurrentContext() != nullptr) {
        ImGui::DestroyContext();
    }
}

// ImGui::GetIO needs a current context, hence the check before it.
bool DebugOverlay::WantsPointer() const {
    return ImGui::GetCurrentContext() != nullptr && ImGui::GetIO().WantCaptureMouse;
}

void DebugOverlay::ProcessEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void DebugOverlay::Draw(float frameSeconds, const UiPainter* painter, Vector2 screenSize,
                        const FrameTimes& times) {
    // The first frame is taken whole; later ones move the figure a tenth of the way: 0.016 shown
    // and 0.026 new give 0.017.
    smoothed = smoothed > 0.0f ? smoothed + (frameSeconds - smoothed) * Smoothing : frameSeconds;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The background list lies behind all ImGui windows, so the game's UI stays under the panels.
    if (painter != nullptr) {
        painter->Paint(*ImGui::GetBackgroundDrawList(), screenSize);
    }
    if (shown || FrameRateCounter::Visible()) {
        DrawPanel(times);
    }
    DebugMenuPanel::Draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DebugOverlay::DrawPanel(const FrameTimes& times) const {
    const std::vector<DebugOverlaySection> sections = DebugOverlayText::Collect();
    ImGui::SetNextWindowPos(ImVec2(8.0f, 8.0f), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.45f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("overlay", nullptr, flags)) {
        // A smoothed time of 0.02 s reads as 50 fps; before any time has come in the rate is 0
        // instead of a division by zero.
        const float rate = smoothed > 0.0f ? 1.0f / smoothed : 0.0f;
        ImGui::Text("%.2f ms  (%.0f fps)", static_cast<double>(smoothed * 1000.0f),
                    static_cast<double>(rate));
        ImGui::Text("p50 %.2f  p95 %.2f  p99 %.2f ms", static_cast<double>(times.Percentile(50.0f) * 1000.0f),
                    static_cast<double>(times.Percentile(95.0f) * 1000.0f),
                    static_cast<double>(times.Percentile(99.0f) * 1000.0f));
        ImGui::Text("Scene: %s", ActiveSceneName().c_str());
        // Section text is printed unformatted, so a percent sign in it is not read as a format.
        for (const DebugOverlaySection& section : sections) {
            ImGui::Separator();
            ImGui::TextUnformatted(section.title.c_str());
            for (const std::string& line : section.lines) {
                ImGui::TextUnformatted(line.c_str());
            }
        }
    }
    ImGui::End();
}

} // namespace engine
