#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace engine {

namespace detail {
// The live tween behind a serial, or nullptr once the manager has dropped it.
Tween* FindTween(std::uint64_t serial);
} // namespace detail

// The calls every tween handle shares. Handles never own their tween: once it is killed every call is
// a harmless no-op and the queries answer as for a finished, inactive tween. Setters chain and return
// the handle itself. Control calls (Play, Pause, Kill, ...) on a tween placed in a sequence do nothing:
// the sequence drives it.
template <class Self> class TweenHandleBase {
public:
    std::uint64_t serial() const { return serial_; }
    // The tween exists and has not been killed.
    bool IsActive() const {
        const Tween* t = Get();
        return t != nullptr && !t->killed();
    }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const {
        const Tween* t = Get();
        return t != nullptr && t->playing() && !t->complete();
    }
    bool IsComplete() const {
        const Tween* t = Get();
        return t != nullptr && t->complete();
    }
    // Seconds into the tween's loops, delay excluded.
    float Elapsed() const {
        const Tween* t = Get();
        return t != nullptr ? t->position() : 0.0f;
    }
    float Duration(bool includeLoops = true) const {
        const Tween* t = Get();
        if (t == nullptr)
            return 0.0f;
        return includeLoops ? t->FullDuration() : t->duration();
    }

    Self& SetEase(Ease ease) {
        return Configure([ease](Tween& t) {
            t.ease = ease;
            t.customEase = nullptr;
        });
    }
    // Eases by a designer curve over [0, 1].
    Self& SetEase(const AnimationCurve& curve) {
        return Configure(
            [curve](Tween& t) { t.customEase = [curve](float x) { return curve.Evaluate(x); }; });
    }
    Self& SetDelay(float seconds) {
        return Configure([seconds](Tween& t) { t.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    // -1 loops forever. A yoyo counts each direction as one loop.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Configure([loops, type](Tween& t) {
            t.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            t.loopType = type;
        });
    }
    Self& SetRelative(bool relative = true) {
        return Configure([relative](Tween& t) { t.SetRelative(relative); });
    }
    // Runs from the given value to the current one; the target jumps to the start at once.
    Self& From(bool relative = false) {
        return Configure([relative](Tween& t) { t.MakeFrom(relative); });
    }
    // Unscaled tweens keep their pace while the game's time scale slows or pauses the world.
    Self& SetUnscaledTime(bool unscaled = true) {
        return Configure([unscaled](Tween& t) { t.unscaledTime = unscaled; });
    }
    Self& SetTimeScale(float scale) {
        return Configure([scale](Tween& t) { t.timeScale = scale; });
    }
    Self& SetAutoKill(bool autoKill) {
        return Configure([autoKill](Tween& t) { t.autoKill = autoKill; });
    }
    Self& SetId(std::string id) {
        return Configure([id = std::move(id)](Tween& t) { t.id = id; });
    }
    // Ties the tween to a target: KillTweensOf(target) finds it, and once `alive` answers false the
    // tween stops without touching the target or calling back.
    Self& SetTarget(const void* target, std::function<bool()> alive = {}) {
        return Configure([target, alive = std::move(alive)](Tween& t) {
            t.target = target;
            t.targetAlive = alive;
        });
    }
    // An engine object as the target is watched by itself: once it is destroyed (a scene change
    // while the tween plays) the tween stops before its setter can touch it.
    template <class T>
    requires std::derived_from<T, Object> Self& SetTarget(T* target) {
        const WeakRef<T> watched(target);
        return SetTarget(static_cast<const void*>(target), [watched] { return static_cast<bool>(watched); });
    }
    Self& OnStart(std::function<void()> callback) {
        return SetCallback(&Tween::onStart, std::move(callback));
    }
    Self& OnUpdate(std::function<void()> callback) {
        return SetCallback(&Tween::onUpdate, std::move(callback));
    }
    Self& OnStepComplete(std::function<void()> callback) {
        return SetCallback(&Tween::onStepComplete, std::move(callback));
    }
    Self& OnComplete(std::function<void()> callback) {
        return SetCallback(&Tween::onComplete, std::move(callback));
    }
    Self& OnKill(std::function<void()> callback) { return SetCallback(&Tween::onKill, std::move(callback)); }
    Self& OnRewind(std::function<void()> callback) {
        return SetCallback(&Tween::onRewind, std::move(callback));
    }

    void Play() const {
        Control([](Tween& t) { t.Play(); });
    }
    void Pause() const {
        Control([](Tween& t) { t.Pause(); });
    }
    void PlayForward() const {
        Control([](Tween& t) { t.PlayForward(); });
    }
    void PlayBackwards() const {
        Control([](Tween& t) { t.PlayBackwards(); });
    }
    void Restart() const {
        Control([](Tween& t) { t.Restart(); });
    }
    void Rewind() const {
        Control([](Tween& t) { t.Rewind(); });
    }
    void Complete() const {
        Control([](Tween& t) { t.Complete(); });
    }
    void Goto(float position, bool andPlay = false) const {
        Control([position, andPlay](Tween& t) { t.Goto(position, andPlay); });
    }
    void Kill(bool complete = false) const {
        Control([complete](Tween& t) { t.Kill(complete); });
    }

    friend bool operator==(const TweenHandleBase& a, const TweenHandleBase& b) {
        return a.serial_ == b.serial_;
    }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(std::uint64_t serial) : serial_(serial) {}
    Tween* Get() const { return serial_ != 0 ? detail::FindTween(serial_) : nullptr; }

private:
    template <class F> Self& Configure(F&& change) {
        if (Tween* t = Get(); t != nullptr && !t->killed())
            change(*t);
        return static_cast<Self&>(*this);
    }
    template <class F> void Control(F&& action) const {
        if (Tween* t = Get(); t != nullptr && !t->killed() && !t->isNested())
            action(*t);
    }
    Self& SetCallback(std::function<void()> Tween::*slot, std::function<void()> callback) {
        return Configure([slot, &callback](Tween& t) { t.*slot = std::move(callback); });
    }

    std::uint64_t serial_ = 0;
};

} // namespace engine
