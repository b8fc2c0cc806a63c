#pragma once

#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenHandleBase.h"

#include <cstdint>
#include <functional>

namespace engine {

// A non-owning handle to a sequence. Placing a tween moves it out of the manager's top level into the
// sequence; a tween that has started, is already in a sequence, or is the sequence itself is refused
// (the call does nothing).
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::uint64_t serial) : TweenHandleBase(serial) {}

    operator TweenHandle() const { return TweenHandle(serial()); }

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(float at, const TweenHandle& tween);
    SequenceHandle& Prepend(const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& PrependCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);
};

} // namespace engine
