/*
 * Plays child tweens and callbacks placed on one shared timeline. The base class's MoveTo calls
 * ApplySegment, which turns loop-local times into timeline times for Process; that cuts the
 * stretch wherever a child or callback begins or ends, and Pass moves the children and fires the
 * callbacks for each piece. current_ holds where the last pass ended, and atStart_ whether
 * callbacks at time 0 are due. The building methods keep entries_ sorted by time, because Pass
 * walks it in order.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

Sequence::Sequence() : Tween(0.0f) {
    ease = Ease::Linear;
}

Sequence::~Sequence() = default;

float Sequence::Length(const Tween& tween) const {
    return tween.delay + tween.FullDuration();
}

// Lengthens but never shortens: a 1 s tween placed at 0.5 in a 3 s sequence leaves it at 3 s, one
// placed at 2.5 makes it 3.5 s.
void Sequence::Grow(float end) {
    if (end > duration())
        SetDuration(end);
}

void Sequence::Insert(float at, std::unique_ptr<Tween> tween) {
    if (!tween)
        return;
    at = Mathf::Max(0.0f, at);
    // Must come before Length, which is infinite for an endless child and would make the whole
    // sequence endless.
    if (tween->loops < 0)
        tween->loops = 1;
    tween->parent_ = this;
    Grow(at + Length(*tween));
    lastInsertAt_ = at;
    const auto place = std::upper_bound(entries_.begin(), entries_.end(), at,
                                        [](float t, const Entry& e) { return t < e.at; });
    Entry entry;
    entry.at = at;
    entry.tween = std::move(tween);
    entries_.insert(place, std::move(entry));
}

void Sequence::Prepend(std::unique_ptr<Tween> tween) {
    if (!tween)
        return;
    if (tween->loops < 0)
        tween->loops = 1;
    const float shift = Length(*tween);
    // Equal shifts keep entries_ sorted, so the new entry, with its default time of 0, can go in
    // front without a search.
    for (Entry& e : entries_)
        e.at += shift;
    SetDuration(duration() + shift);
    tween->parent_ = this;
    Entry entry;
    entry.tween = std::move(tween);
    entries_.insert(entries_.begin(), std::move(entry));
    lastInsertAt_ = 0.0f;
}

void Sequence::AppendInterval(float seconds) {
    Grow(duration() + Mathf::Max(0.0f, seconds));
}

void Sequence::PrependInterval(float seconds) {
    seconds = Mathf::Max(0.0f, seconds);
    for (Entry& e : entries_)
        e.at += seconds;
    SetDuration(duration() + seconds);
}

// lastInsertAt_ is left alone, so a Join after a callback still lines up with the last tween
// placed.
void Sequence::InsertCallback(float at, std::function<void()> callback) {
    at = Mathf::Max(0.0f, at);
    Grow(at);
    const auto place = std::upper_bound(entries_.begin(), entries_.end(), at,
                                        [](float t, const Entry& e) { return t < e.at; });
    Entry entry;
    entry.at = at;
    entry.callback = std::move(callback);
    entries_.insert(place, std::move(entry));
}

void Sequence::ForEachChild(const std::function<void(Tween&)>& visit) const {
    for (const Entry& e : entries_) {
        if (!e.tween)
            continue;
        visit(*e.tween);
        if (e.tween->IsSequence())
            static_cast<const Sequence&>(*e.tween).ForEachChild(visit);
    }
}

float Sequence::TimelineTime(float local, int loop) const {
    if (duration() <= 0.0f)
        return 0.0f;
    return EasedFraction(local, loop) * duration();
}

void Sequence::ApplySegment(float fromLocal, float toLocal, int loop, bool silent) {
    const float from = TimelineTime(fromLocal, loop);
    const float to = TimelineTime(toLocal, loop);
    // A restarting loop jumps back to the beginning without replaying what lies between.
    if (from != current_)
        Process(current_, from, true);
    Process(from, to, silent);
}

void Sequence::ApplyStart(bool silent) {
    Process(current_, 0.0f, silent);
    atStart_ = true;
}

void Sequence::Process(float from, float to, bool silent) {
    // Stop at every callback and every child's start and end in between, so that one long frame fires
    // everything in the order the timeline gives.
    const bool forward = to > from || (to == from && atStart_);
    // From 0 to 3 with one child at 1, delay 0.5 and duration 1, the stops are 1, 1.5 and 2.5,
    // which makes four passes.
    std::vector<float> stops;
    const float low = Mathf::Min(from, to);
    const float high = Mathf::Max(from, to);
    const auto addStop = [&](float t) {
        if (t > low && t < high)
            stops.push_back(t);
    };
    for (const Entry& e : entries_) {
        addStop(e.at);
        if (e.tween) {
            addStop(e.at + e.tween->delay);
            addStop(e.at + Length(*e.tween));
        }
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    if (!forward)
        std::reverse(stops.begin(), stops.end());
    float at = from;
    for (const float stop : stops) {
        Pass(at, stop, forward, silent);
        at = stop;
    }
    Pass(at, to, forward, silent);
}

void Sequence::Pass(float from, float to, bool forward, bool silent) {
    const auto visit = [&](Entry& e) {
        if (e.callback) {
            // Forward passes fire (from, to], backward passes [to, from), so a turning point fires once.
            const bool crossed = forward ? ((e.at > from || (atStart_ && e.at == from)) && e.at <= to)
                                         : (e.at >= to && e.at < from);
            if (crossed && !silent) {
                try {
                    e.callback();
                } catch (const std::exception& exception) {
                    Debug::LogException(exception, "sequence callback");
                } catch (...) {
                    Debug::LogError("sequence callback: unknown exception");
                }
            }
            return;
        }
        Tween& child = *e.tween;
        if (child.killed())
            return;
        if (!child.TargetAlive()) {
            child.KillSilently();
            return;
        }
        if (forward) {
            // The child is given the time since its own place, delay included. One that is already
            // complete is sent to its end again, where MoveTo returns at once.
            if (to >= e.at)
                child.SequenceGoto(to - e.at, silent);
        } else if (child.started()) {
            // A child that has not started has nothing to undo. For a started one the time may be
            // negative, which SequenceGoto treats as a return to its start.
            child.SequenceGoto(to - e.at, silent);
        }
    };
    if (forward) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            visit(entries_[i]);
    } else {
        // Undoes the entries last to first, so where two children drive the same value the earlier
        // one is applied last.
        for (std::size_t i = entries_.size(); i-- > 0;)
            visit(entries_[i]);
    }
    current_ = to;
    // Callbacks placed at 0 fire again only after a jump back to the start (rewind, restarting loop),
    // not when a yoyo turns there, which already fired them on the way back.
    atStart_ = !forward && silent && to <= 0.0f;
}

} // namespace engine
