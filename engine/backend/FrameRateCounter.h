#pragma once

// The frame-rate counter overlay of the window, as game code may switch it (the debug menu): the
// window shows its frame-time overlay while either this switch or its own key (F3) has it on.
// Headless nothing is drawn. Main thread only.

namespace engine {

// The switch of the frame-rate counter; see the banner above.
class FrameRateCounter {
public:
    static bool Visible() { return shown; }
    static void SetVisible(bool value) { shown = value; }
    static void Toggle() { shown = !shown; }

private:
    static inline bool shown = false;
};

} // namespace engine
