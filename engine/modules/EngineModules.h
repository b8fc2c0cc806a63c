#pragma once

// Engine modules: the frame-loop hooks of the modules that engine/core does not know.
//
// The core loop runs phases; input, tweens and audio each need a call in one of them, and a
// reset when the engine is reset. Install puts those hooks in once per process (a second call
// does nothing), so the executable and any test that needs the whole loop share one order:
// input before Update, tweens in Update, audio after the frame is drawn.

namespace engine {

// Installs the per-frame and reset hooks of the input, tween and audio modules.
class EngineModules {
public:
    static void Install();
    static bool IsInstalled();
};

} // namespace engine
