#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Sequence;

// How a tween with more than one loop starts its next loop.
enum class LoopType {
    Restart,     // jump back to the start value
    Yoyo,        // play the next loop backwards
    Incremental, // continue from the end, adding the change again
};

// One animation on the tween timeline: a value tween or a sequence. Owned by the TweenManager (or by
// the sequence it was placed in) and reached from game code only through handles. Time is counted in
// `position`, from 0 to duration * loops, after the delay; the delay is waited once, before the first
// loop.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, set through the handle before or while the tween runs.
    float delay = 0.0f;
    int loops = 1; // -1 loops forever; a zero-length tween completes at once whatever its loops
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase; // replaces `ease` when set
    bool unscaledTime = false;
    bool autoKill = true; // killed by the manager once complete; off keeps it for Rewind/Restart
    float timeScale = 1.0f;
    std::string id;
    const void* target = nullptr;
    std::function<bool()> targetAlive; // a destroyed target stops the tween silently

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onRewind;

    std::uint64_t serial() const { return serial_; }
    const Sequence* parent() const { return parent_; }
    bool isNested() const { return parent_ != nullptr; }
    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool playing() const { return playing_ && !killed_; }
    bool complete() const { return complete_; }
    bool backwards() const { return backwards_; }
    float duration() const { return duration_; }
    float position() const { return position_; }
    // duration * loops without the delay; infinite for endless loops.
    float FullDuration() const;
    bool TargetAlive() const { return !targetAlive || targetAlive(); }

    // Top-level step by one frame's delta (already chosen scaled or unscaled).
    void Advance(float deltaTime);
    // Jumps to a position (delay skipped), firing the callbacks passed on the way.
    void Goto(float newPosition, bool andPlay);
    // Jumps to the end and fires the completion; an endless tween ends at the end of its current loop.
    void Complete();
    // Back to the start values, paused, delay to be waited again.
    void Rewind();
    void Restart();
    void Kill(bool completeFirst);
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void PlayForward();
    void PlayBackwards();
    // Loses everything but the memory: used when a target dies, so no callback touches it.
    void KillSilently();

    // Called by an owning sequence: t is the time since the tween's place on the sequence, delay included.
    void SequenceGoto(float t, bool silent);

    // Value tweens only: make the end value relative to the start, or make it a "from" tween.
    virtual void SetRelative(bool relative) { (void)relative; }
    virtual void MakeFrom(bool relative) { (void)relative; }
    virtual bool IsSequence() const { return false; }

protected:
    explicit Tween(float duration);
    void SetDuration(float duration) { duration_ = duration; }
    // The eased fraction of loop `loop` at local time `local` in [0, duration], with yoyo mirroring.
    float EasedFraction(float local, int loop) const;
    // Mirrors local time for backward yoyo loops.
    float MirroredLocal(float local, int loop) const;

    // First start, after the delay: capture start values.
    virtual void Begin() {}
    // Show the state of loop `loop` as its local time moves from `fromLocal` to `toLocal`.
    virtual void ApplySegment(float fromLocal, float toLocal, int loop, bool silent) = 0;
    // Show the state before the first frame (needed for zero-length tweens, whose only frame is the end).
    virtual void ApplyStart(bool silent) { ApplySegment(0.0f, 0.0f, 0, silent); }

private:
    friend class Sequence;
    friend class TweenManager;

    void MoveTo(float target, bool silent);
    int LoopOf(float pos) const;
    void Finish(bool silent);
    static void Fire(const std::function<void()>& callback, bool silent);

    std::uint64_t serial_ = 0;
    Sequence* parent_ = nullptr;
    float duration_ = 0.0f;
    float position_ = 0.0f;
    float delayElapsed_ = 0.0f;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
    bool backwards_ = false;
};

} // namespace engine
