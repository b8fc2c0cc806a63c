#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

// Delegates: callables that know who they are.
//
// A listener list has to find "the same listener" again when it unsubscribes, the way a game
// script removes `OnCurrencyChange` from the hub in OnDisable after adding it in OnEnable. A
// plain std::function cannot be compared, so every Delegate carries an identity next to its
// callable:
//
//   - a free function:                  Delegate<void(int)>(&OnLevelUp)
//   - an object and a member function:  Delegate<void(int)>::Bind(this, &Wallet::OnLevelUp)
//   - a weak handle and a member:       Delegate<void(int)>::Bind(weakRef, &Wallet::OnLevelUp)
//   - a callable under an explicit key: Delegate<void(int)>::Keyed(this, [this](int l) { ... })
//   - any other callable:               Delegate<void(int)>([](int) { ... })
//
// Two delegates are equal when their identities are: same function; same object and same member
// function; same key. A callable without a key is equal only to copies of the Delegate that
// wrapped it, so keep the Delegate if it must be removed later.
//
// A delegate bound to an engine object (by pointer, through a weak handle such as WeakRef<T>, or
// as the key of a keyed callable) stops calling once the object is destroyed: IsAlive() turns
// false, and listener lists skip the entry and drop it. A destroyed component that forgot to
// unsubscribe is never reached through a dangling pointer. Bind any other object only for as
// long as it lives.

namespace engine {

namespace detail {

// Who a delegate calls, kept apart from how it calls so that equality never touches the callable.
struct DelegateIdentity {
    enum class Kind : std::uint8_t { Empty, Function, Member, Keyed, Unique };

    Kind kind = Kind::Empty;
    const void* object = nullptr;
    const std::type_info* pointerType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> pointerBytes{};
    std::uint64_t uniqueId = 0;

    template <class P> void StorePointer(P pointer) {
        static_assert(sizeof(P) <= sizeof(pointerBytes), "member function pointer larger than expected");
        std::memcpy(pointerBytes.data(), &pointer, sizeof(P));
        pointerType = &typeid(P);
    }

    bool operator==(const DelegateIdentity& other) const {
        if (kind != other.kind) {
            return false;
        }
        switch (kind) {
        case Kind::Empty:
            return true;
        case Kind::Keyed:
            return object == other.object;
        case Kind::Unique:
            return uniqueId == other.uniqueId;
        case Kind::Function:
        case Kind::Member:
            return object == other.object && *pointerType == *other.pointerType &&
                   pointerBytes == other.pointerBytes;
        }
        return false;
    }
};

inline std::uint64_t NextDelegateId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// An engine object: it hands out a shared token whose `alive` turns false when it is destroyed.
template <class T>
concept HasLifeToken = requires(const T* object) {
    { object->LifeToken()->alive } -> std::convertible_to<bool>;
};

template <class M>
concept MemberFunction = std::is_member_function_pointer_v<M>;

template <class F>
concept NotMemberFunction = !MemberFunction<std::decay_t<F>>;

template <class M, class T, class R, class... Args>
concept MemberOf = MemberFunction<M> && std::is_invocable_r_v<R, M, T*, Args...>;

template <class F, class R, class... Args>
concept FunctionOf = std::is_function_v<F> && std::is_invocable_r_v<R, F*, Args...>;

template <class F, class R, class... Args>
concept CallableAs = std::is_invocable_r_v < R,
        std::decay_t<F>
&, Args... > ;

// A lambda or functor, as opposed to a function pointer, nullptr or another Delegate.
template <class F, class Self, class R, class... Args>
concept KeylessCallable = !std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Self> &&
                          !std::is_same_v<std::decay_t<F>, std::nullptr_t> && CallableAs<F, R, Args...>;

template <class H>
concept WeakHandle = !std::is_pointer_v<H> && requires(const H& handle) {
    { handle.get() } -> std::convertible_to<const void*>;
};

} // namespace detail

template <class Signature> class Delegate;

// A comparable callable; see the banner above for what "equal" means.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    using Result = R;

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    // A free (or static member) function.
    template <detail::FunctionOf<R, Args...> F> Delegate(F* function) {
        if (function == nullptr) {
            return;
        }
        identity.kind = detail::DelegateIdentity::Kind::Function;
        identity.StorePointer(function);
        call = function;
    }

    // Any other callable: unique identity, shared by copies of this Delegate. The concept leaves
    // Delegate itself out, so copying and moving still reach the real constructors.
    template <detail::KeylessCallable<Delegate, R, Args...> F>
    Delegate(F&& callable) // NOLINT(bugprone-forwarding-reference-overload)
        : call(std::forward<F>(callable)) {
        identity.kind = detail::DelegateIdentity::Kind::Unique;
        identity.uniqueId = detail::NextDelegateId();
    }

    // An object and one of its member functions. An engine object (anything with a LifeToken())
    // is watched like a weak handle; any other object must outlive the subscription.
    template <class T, detail::MemberOf<T, R, Args...> M> static Delegate Bind(T* object, M method) {
        Delegate d;
        if (object == nullptr || method == nullptr) {
            return d;
        }
        d.SetMember(object, method);
        if constexpr (detail::HasLifeToken<T>) {
            d.alive = [token = object->LifeToken()] { return token->alive; };
        }
        d.call = [object, method](Args... args) -> R {
            return std::invoke(method, object, std::forward<Args>(args)...);
        };
        return d;
    }

    // A weak handle and a member function: calls nothing once the handle's object is gone. Equal to
    // the same object bound by pointer.
    template <detail::WeakHandle H, detail::MemberFunction M> static Delegate Bind(H handle, M method) {
        Delegate d;
        auto* object = handle.get();
        if (object == nullptr || method == nullptr) {
            return d;
        }
        d.SetMember(object, method);
        d.alive = [handle] { return handle.get() != nullptr; };
        d.call = [handle, method](Args... args) -> R {
            return std::invoke(method, handle.get(), std::forward<Args>(args)...);
        };
        return d;
    }

    // A callable filed under a key, usually its owner's address; equal to any delegate with that
    // key. An engine object as the key is watched: its callable stops being called when it goes.
    template <class T, detail::CallableAs<R, Args...> F> static Delegate Keyed(const T* key, F&& callable) {
        Delegate d = Key(key);
        if constexpr (detail::HasLifeToken<T>) {
            if (key != nullptr) {
                d.alive = [token = key->LifeToken()] { return token->alive; };
            }
        }
        d.call = std::forward<F>(callable);
        return d;
    }

    // An identity alone, to unsubscribe whatever was filed under the key.
    static Delegate Key(const void* key) {
        Delegate d;
        d.identity.kind = detail::DelegateIdentity::Kind::Keyed;
        d.identity.object = key;
        return d;
    }

    // Calls the target. A target that is gone is not called: the result is then R{} (or, for a
    // result type without a default, std::bad_function_call is thrown).
    R operator()(Args... args) const {
        if (alive && !alive()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else if constexpr (std::is_default_constructible_v<R>) {
                return R{};
            } else {
                throw std::bad_function_call();
            }
        }
        return call(std::forward<Args>(args)...);
    }

    // True when there is something to call (and its weak target, if any, still exists).
    bool IsAlive() const { return static_cast<bool>(call) && (!alive || alive()); }
    explicit operator bool() const { return static_cast<bool>(call); }

    // The bound object or key; nullptr for free functions and keyless callables.
    const void* Target() const { return identity.object; }

    bool operator==(const Delegate& other) const { return identity == other.identity; }

private:
    template <class T, class M> void SetMember(T* object, M method) {
        identity.kind = detail::DelegateIdentity::Kind::Member;
        identity.object = static_cast<const void*>(object);
        identity.StorePointer(method);
    }

    detail::DelegateIdentity identity;
    std::function<R(Args...)> call;
    std::function<bool()> alive;
};

} // namespace engine
