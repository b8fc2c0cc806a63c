#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

// Tweens: values animated over time by easing curves.
//
// Game code creates a tween with TweenManager::To (a getter, a setter, the end value and the
// duration), configures it through the returned handle (ease, delay, loops, relative/from, unscaled
// time, callbacks) and may keep the handle to kill, complete or restart it later. Tweens start playing
// at once and advance only in TweenManager::Update, which the engine loop calls once per frame with
// the scaled and the unscaled frame time. A tween whose target can be destroyed must be given a
// liveness check with SetTarget: once the check fails the tween stops without calling its setter or
// callbacks again. Handles never dangle: after a kill they are inert. Everything runs on the main
// thread; callbacks may create, kill or complete tweens, including the one calling back.

namespace engine {

// The one tween timeline of the game; a static front like Time.
class TweenManager {
public:
    // Tweens a value from its current value (read when the tween starts) to endValue. T is taken from
    // endValue: float, Vector2, Vector3 or Color.
    template <class T>
    static TweenHandle To(std::type_identity_t<std::function<T()>> getter,
                          std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
        static_assert(!std::is_integral_v<T>, "tween a float and round it in the setter");
        return Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
    }

    // Pushes the value towards value + punch and lets it swing back to where it was: `vibrato`
    // oscillations, the swings past the start scaled by `elasticity` (0 none, 1 as far as the punch).
    static TweenHandle Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Jitters the value around where it was by up to `strength` per axis, `vibrato` moves per second;
    // `randomness` (0..180 degrees) is how far each move may turn from straight back; fadeOut shrinks
    // the moves towards the end. Always ends where it started. The pattern is the same on every run.
    static TweenHandle Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                             float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
    // Calls back once after the delay.
    static TweenHandle DelayedCall(float seconds, std::function<void()> callback);
    static SequenceHandle CreateSequence();

    // Advances every playing tween, each by the delta of its time source. Tweens created while this
    // runs start on the next call.
    static void Update(float scaledDelta, float unscaledDelta);

    // Kill or complete top-level tweens (tweens inside sequences go with their sequence). Each returns
    // how many tweens it reached.
    static int KillAll(bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillTweensOf(const void* target, bool complete = false);
    static int CompleteAll();
    static int Complete(std::string_view id);
    static int CompleteTweensOf(const void* target);
    // An active top-level tween with this target is playing.
    static bool IsTweening(const void* target);
    static bool IsTweening(std::string_view id);

    // Drops every tween without calling back: for tests and for shutting down.
    static void Clear();
    // Gives back the memory of tweens that were killed but not yet dropped (a scene change asks
    // for this); playing and kept tweens stay.
    static void ClearCachedTweens() { Purge(); }

private:
    friend class SequenceHandle;
    friend Tween* detail::FindTween(std::uint64_t serial);

    static TweenHandle Add(std::unique_ptr<Tween> tween);
    // Moves a top-level tween into a sequence through `place`; false when refused.
    static bool MoveIntoSequence(std::uint64_t sequence, std::uint64_t tween,
                                 const std::function<void(Sequence&, std::unique_ptr<Tween>)>& place);
    static Sequence* FindSequence(std::uint64_t serial);
    static void Purge();
};

} // namespace engine
