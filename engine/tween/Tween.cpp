/*
 * Moves a tween along a position that counts all its loops but not its delay. Advance drives it by
 * frame time and SequenceGoto by a parent's timeline; both end in MoveTo, which splits the way
 * into one ApplySegment call per loop and then fires the callbacks. A silent move still applies
 * values but holds callbacks back. A callback may kill the tween, so killed_ is checked again
 * after callbacks before more work is done.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <exception>

namespace engine {

Tween::Tween(float duration) : duration_(Mathf::Max(0.0f, duration)) {}

float Tween::FullDuration() const {
    if (duration_ <= 0.0f)
        return 0.0f;
    if (loops < 0)
        return Mathf::Infinity;
    return duration_ * static_cast<float>(Mathf::Max(1, loops));
}

void Tween::Fire(const std::function<void()>& callback, bool silent) {
    if (silent || !callback)
        return;
    // A throwing callback is the game's fault, not the animation's: log it and keep the timeline going.
    try {
        callback();
    } catch (const std::exception& exception) {
        Debug::LogException(exception, "tween callback");
    } catch (...) {
        Debug::LogError("tween callback: unknown exception");
    }
}

float Tween::MirroredLocal(float local, int loop) const {
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        return duration_ - local;
    return local;
}

float Tween::EasedFraction(float local, int loop) const {
    // Mirroring comes before the ease, so a yoyo retraces the same curve on its way back. A zero
    // duration counts as fraction 1, the end of the curve.
    const float fraction = duration_ > 0.0f ? Mathf::Clamp01(MirroredLocal(local, loop) / duration_) : 1.0f;
    return customEase ? customEase(fraction) : EvaluateEase(ease, fraction);
}

// With a duration of 1, position 2 gives loop 1 and position 2.5 gives loop 2, capped at the last
// loop when the count is finite.
int Tween::LoopOf(float pos) const {
    if (duration_ <= 0.0f)
        return 0;
    int loop = static_cast<int>(std::floor(pos / duration_));
    // A position exactly on a boundary belongs to the loop that just ended.
    if (loop > 0 && pos <= static_cast<float>(loop) * duration_)
        --loop;
    if (loops > 0)
        loop = Mathf::Min(loop, loops - 1);
    return Mathf::Max(0, loop);
}

void Tween::MoveTo(float target, bool silent) {
    if (killed_)
        return;
    const float full = FullDuration();
    target = Mathf::Clamp(target, 0.0f, full);
    if (!started_) {
        started_ = true;
        Begin();
        Fire(onStart, silent);
        if (killed_)
            return;
    } else if (target == position_ && (complete_ || target != 0.0f)) {
        // A zero-length tween sits at 0 both before and after it plays, so complete_ decides
        // whether there is still something to apply.
        return;
    }

    if (duration_ <= 0.0f) {
        ApplySegment(0.0f, 0.0f, 0, silent);
        position_ = 0.0f;
    } else if (target >= position_) {
        float from = position_;
        int loop = LoopOf(from);
        // LoopOf puts a boundary in the loop that ended, so step on to the next. From 1 to 2.5
        // with a duration of 1, loop 1 gets 0 to 1 and loop 2 gets 0 to 0.5.
        if (from >= static_cast<float>(loop + 1) * duration_ && target > from)
            ++loop;
        while (!killed_) {
            const float loopStart = static_cast<float>(loop) * duration_;
            const float loopEnd = loopStart + duration_;
            const float segmentEnd = Mathf::Min(target, loopEnd);
            ApplySegment(Mathf::Max(0.0f, from - loopStart), segmentEnd - loopStart, loop, silent);
            if (segmentEnd < loopEnd || killed_)
                break;
            Fire(onStepComplete, silent);
            if (segmentEnd >= target)
                break;
            from = segmentEnd;
            ++loop;
        }
        position_ = target;
    } else {
        float from = position_;
        int loop = LoopOf(from);
        // Going back from 2.5 to 0.5 with a duration of 1 gives 0.5 to 0 in loop 2, 1 to 0 in loop
        // 1 and 1 to 0.5 in loop 0; onStepComplete does not fire on this way.
        while (!killed_) {
            const float loopStart = static_cast<float>(loop) * duration_;
            const float segmentEnd = Mathf::Max(target, loopStart);
            ApplySegment(from - loopStart, segmentEnd - loopStart, loop, silent);
            if (segmentEnd <= target || loop == 0)
                break;
            from = segmentEnd;
            --loop;
        }
        position_ = target;
        complete_ = false;
    }
    if (killed_)
        return;
    Fire(onUpdate, silent);
    if (killed_)
        return;
    if (!backwards_ && position_ >= full && !complete_) {
        Finish(silent);
    } else if (backwards_ && position_ <= 0.0f && playing_) {
        playing_ = false;
        Fire(onRewind, silent);
    }
}

void Tween::Finish(bool silent) {
    complete_ = true;
    if (parent_ == nullptr)
        playing_ = false;
    Fire(onComplete, silent);
}

void Tween::Advance(float deltaTime) {
    if (killed_ || !playing_ || deltaTime < 0.0f)
        return;
    deltaTime *= timeScale;
    if (backwards_) {
        MoveTo(position_ - deltaTime, false);
        return;
    }
    if (complete_)
        return;
    if (delayElapsed_ < delay) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ < delay)
            return;
        // With a delay of 0.5, 0.4 already elapsed and a step of 0.3, the remaining 0.2 goes into
        // the movement.
        deltaTime = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    MoveTo(position_ + deltaTime, false);
}

void Tween::SequenceGoto(float t, bool silent) {
    if (killed_)
        return;
    if (t < delay) {
        if (!started_)
            return;
        if (duration_ > 0.0f) {
            MoveTo(0.0f, silent);
        } else {
            // MoveTo would apply the end of a zero-length tween or return early, so the start is
            // restored directly, and complete_ is cleared to let it play again.
            ApplyStart(silent);
            complete_ = false;
        }
        return;
    }
    MoveTo(t - delay, silent);
}

void Tween::Goto(float newPosition, bool andPlay) {
    if (killed_ || parent_ != nullptr)
        return;
    delayElapsed_ = delay;
    const bool wasBackwards = backwards_;
    // The direction follows the jump, so reaching the end finishes the tween even if it was
    // playing backwards.
    backwards_ = newPosition < position_;
    MoveTo(newPosition, false);
    backwards_ = wasBackwards;
    if (!killed_)
        playing_ = andPlay;
}

void Tween::Complete() {
    if (killed_ || complete_ || parent_ != nullptr)
        return;
    delayElapsed_ = delay;
    backwards_ = false;
    float end = FullDuration();
    // An endless tween goes to the end of its current loop: position 2.3 with a duration of 1
    // moves to 3. MoveTo cannot finish it there, as its full length is infinite, so Finish is
    // called below.
    if (std::isinf(end))
        end = static_cast<float>(LoopOf(position_) + 1) * duration_;
    MoveTo(end, false);
    if (!killed_ && !complete_)
        Finish(false);
}

void Tween::Rewind() {
    if (killed_ || parent_ != nullptr)
        return;
    if (started_ && duration_ <= 0.0f) {
        ApplyStart(true);
    } else if (started_ && position_ > 0.0f) {
        const bool wasBackwards = backwards_;
        backwards_ = true;
        MoveTo(0.0f, true);
        backwards_ = wasBackwards;
    }
    position_ = 0.0f;
    delayElapsed_ = 0.0f;
    complete_ = false;
    playing_ = false;
    Fire(onRewind, false);
}

// started_ stays set, so Begin and onStart are not repeated. playing_ has to be set after Rewind,
// which clears it.
void Tween::Restart() {
    if (killed_ || parent_ != nullptr)
        return;
    Rewind();
    backwards_ = false;
    playing_ = true;
}

void Tween::PlayForward() {
    backwards_ = false;
    playing_ = !complete_;
}

void Tween::PlayBackwards() {
    backwards_ = true;
    playing_ = position_ > 0.0f;
}

void Tween::Kill(bool completeFirst) {
    if (killed_)
        return;
    if (completeFirst)
        Complete();
    // A callback run by Complete may have killed the tween already; returning here keeps onKill
    // from firing twice.
    if (killed_)
        return;
    killed_ = true;
    playing_ = false;
    Fire(onKill, false);
}

void Tween::KillSilently() {
    killed_ = true;
    playing_ = false;
}

} // namespace engine
