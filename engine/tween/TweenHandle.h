#pragma once

#include "engine/tween/TweenHandleBase.h"

#include <cstdint>

namespace engine {

// A non-owning handle to a value tween or any other tween; empty handles are inactive.
class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t serial) : TweenHandleBase(serial) {}
};

} // namespace engine
