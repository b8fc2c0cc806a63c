#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// The game's time scale as two factors: a pause (0 or 1) and a slow motion (above 0, 1 for
// none). Time::timeScale is always their product, so a pause during a slowed finish stops time
// and the end of the pause brings back the slow motion, not full speed. Slow motion is tweened
// on the unscaled clock, so it keeps its own pace however slow time runs.
class TimeScaleController {
public:
    static void SetPaused(bool paused);
    static bool IsPaused() { return paused; }

    static void SetSlowMotion(float factor);
    static float SlowMotion() { return slowMotion; }

    // Tweens the slow-motion factor to `factor` over `seconds` of unscaled time; the tween carries
    // the id TweenId, and a new one replaces the one running.
    static TweenHandle TweenSlowMotion(float factor, float seconds, Ease ease);
    static void KillSlowMotionTween();

    // Back to no pause and no slow motion.
    static void Reset();

    static constexpr const char* TweenId = "engine.timeScale";

private:
    static void Apply();

    static inline bool paused = false;
    static inline float slowMotion = 1.0f;
};

} // namespace engine
