#pragma once

// The window's panel of the debug menu (F10): every option registered with engine::DebugMenu,
// grouped by category, as buttons, number fields, check boxes and texts. Drawn inside the
// overlay's UI frame; builds without debug options show an empty panel.

namespace engine {

// The debug-menu panel; see the banner above.
class DebugMenuPanel {
public:
    static bool Visible() { return shown; }
    static void Toggle() { shown = !shown; }
    // Draws the panel when it is shown; call between the UI library's frame start and its render.
    static void Draw();

private:
    static inline bool shown = false;
};

} // namespace engine
