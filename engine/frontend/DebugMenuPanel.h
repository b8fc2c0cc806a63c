#pragma once

#include <string>
#include <vector>

// The window's panel of the debug menu (F10): every option registered with engine::DebugMenu,
// grouped by category, as buttons, number fields, check boxes and texts. Drawn inside the
// overlay's UI frame; builds without debug options show an empty panel. While the pointer is over
// the panel, the game's UI under it hears nothing of it (DebugOverlay::WantsPointer).

namespace engine {

// One option as the panel drew it last: its category, its name and where it stands on the window,
// in window pixels from the top left.
struct DebugMenuPanelItem {
    std::string category;
    std::string name;
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// The debug-menu panel; see the banner above.
class DebugMenuPanel {
public:
    static bool Visible() { return shown; }
    static void Toggle() { shown = !shown; }
    // Draws the panel when it is shown; call between the UI library's frame start and its render.
    static void Draw();
    // The options of the open groups as the last frame drew them (empty while hidden).
    static const std::vector<DebugMenuPanelItem>& LastDrawn() { return drawn; }

private:
    static inline bool shown = false;
    static inline std::vector<DebugMenuPanelItem> drawn;
};

} // namespace engine
