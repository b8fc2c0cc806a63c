/*
 * Forwards building calls to the sequence behind a serial number and returns the handle, so that
 * calls can be chained. Tweens go through TweenManager::MoveIntoSequence, with a lambda that picks
 * the Sequence method to receive them. Intervals and callbacks look the sequence up on each call
 * and do nothing once it is gone or has started.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <utility>

namespace engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    TweenManager::MoveIntoSequence(serial(), tween.serial(),
                                   [](Sequence& s, std::unique_ptr<Tween> t) { s.Append(std::move(t)); });
    return *this;
}

// After appending tweens of 1 s and 2 s, a joined one starts at 1, beside the second.
SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    TweenManager::MoveIntoSequence(serial(), tween.serial(),
                                   [](Sequence& s, std::unique_ptr<Tween> t) { s.Join(std::move(t)); });
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    TweenManager::MoveIntoSequence(serial(), tween.serial(), [at](Sequence& s, std::unique_ptr<Tween> t) {
        s.Insert(at, std::move(t));
    });
    return *this;
}

SequenceHandle& SequenceHandle::Prepend(const TweenHandle& tween) {
    TweenManager::MoveIntoSequence(serial(), tween.serial(),
                                   [](Sequence& s, std::unique_ptr<Tween> t) { s.Prepend(std::move(t)); });
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* s = TweenManager::FindSequence(serial()); s != nullptr && !s->started())
        s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Sequence* s = TweenManager::FindSequence(serial()); s != nullptr && !s->started())
        s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    // A sequence running its callbacks already counts as started, so this check also keeps a
    // callback from changing entries_ while Sequence::Pass walks it.
    if (Sequence* s = TweenManager::FindSequence(serial()); s != nullptr && !s->started())
        s->AppendCallback(std::move(callback));
    return *this;
}

// Nothing is shifted: the callback goes behind entries already at 0, so two prepended callbacks
// fire in the order they were added.
SequenceHandle& SequenceHandle::PrependCallback(std::function<void()> callback) {
    if (Sequence* s = TweenManager::FindSequence(serial()); s != nullptr && !s->started())
        s->PrependCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    if (Sequence* s = TweenManager::FindSequence(serial()); s != nullptr && !s->started())
        s->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace engine
