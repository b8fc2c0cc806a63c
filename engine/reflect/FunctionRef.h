#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine::reflect {

template <class Signature> class FunctionRef;

// A non-owning reference to a callable, for visitor callbacks that must not allocate. It must not
// outlive the callable it was made from; pass it down a call, never store it.
template <class R, class... Args> class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& callable)
    noexcept
        : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* target, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

private:
    void* callable_;
    R (*call_)(void*, Args...);
};

} // namespace engine::reflect
