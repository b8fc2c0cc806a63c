/*
 * Keeps a pause flag and a slow-motion factor apart and writes their combined effect to
 * Time::timeScale, through Apply after a change and directly in Reset.
 */
#include "engine/animation/TimeScaleController.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {

// The slowest the game runs in slow motion: a factor of 0 would be a pause nobody can end.
constexpr float SlowestMotion = 0.01f;

} // namespace

void TimeScaleController::SetPaused(bool value) {
    paused = value;
    Apply();
}

void TimeScaleController::SetSlowMotion(float factor) {
    // A factor of 0 is stored as 0.01 and a factor of 2 as 1.
    slowMotion = std::clamp(factor, SlowestMotion, 1.0f);
    Apply();
}

TweenHandle TimeScaleController::TweenSlowMotion(float factor, float seconds, Ease ease) {
    KillSlowMotionTween();
    // Tweened values go through SetSlowMotion and so through Apply, which keeps time at 0 if the
    // game is paused meanwhile.
    return TweenManager::To<float>([] { return slowMotion; }, [](float value) { SetSlowMotion(value); },
                                   std::clamp(factor, SlowestMotion, 1.0f), seconds)
        .SetEase(ease)
        .SetUnscaledTime(true)
        .SetId(TweenId);
}

void TimeScaleController::KillSlowMotionTween() {
    TweenManager::Kill(TweenId);
}

void TimeScaleController::Reset() {
    paused = false;
    slowMotion = 1.0f;
    Time::timeScale = 1.0f;
}

void TimeScaleController::Apply() {
    Time::timeScale = paused ? 0.0f : slowMotion;
}

} // namespace engine
