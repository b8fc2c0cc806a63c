#pragma once

#include "engine/events/Delegate.h"
#include "engine/events/ListenerList.h"
#include "engine/events/ScopedSubscription.h"

#include <type_traits>
#include <utility>

// Events: the game's notifications from one part to another.
//
// Rules every event keeps, so game code can rely on them:
//   - listeners are called in the order they subscribed;
//   - the same listener may subscribe more than once and is then called once per entry;
//   - Unsubscribe removes the last entry equal to the given listener (same function, same object
//     and member function, or same key; see Delegate.h) and ignores a listener that is not there;
//   - Raise works on the list as it was when the raise began: listeners added during a raise are
//     first called on the next raise, and a listener removed during a raise is still called in
//     this one if it had not been reached yet;
//   - an exception thrown by a listener ends the raise and reaches the raiser; later listeners are
//     not called for that raise. The frame loop catches and logs it at its own call site;
//   - listeners bound to an engine object are skipped, and dropped, once it is destroyed.
//
// Subscribe in OnEnable and unsubscribe in OnDisable, or hold a ScopedSubscription. Events are
// main-thread objects.

namespace engine {

// A notification with arguments Args that any number of listeners can hear.
template <class... Args> class Event : public ListenerList<Delegate<void(Args...)>> {
    using Base = ListenerList<Delegate<void(Args...)>>;

public:
    using Handler = Delegate<void(Args...)>;

    using Base::Subscribe;
    using Base::SubscribeScoped;
    using Base::Unsubscribe;

    // Subscribe(this, &Type::Method) or Subscribe(weakRef, &Type::Method).
    template <class T, detail::MemberFunction M> void Subscribe(T target, M method) {
        Base::Subscribe(Handler::Bind(target, method));
    }
    template <class T, detail::MemberFunction M> void Unsubscribe(T target, M method) {
        Base::Unsubscribe(Handler::Bind(target, method));
    }
    template <class T, detail::MemberFunction M>
    [[nodiscard]] ScopedSubscription SubscribeScoped(T target, M method) {
        return Base::SubscribeScoped(Handler::Bind(target, method));
    }

    // Subscribe(this, [this](...) { ... }): a callable filed under a key; Unsubscribe(key) removes it.
    template <class T, detail::NotMemberFunction F> void Subscribe(const T* key, F&& callable) {
        Base::Subscribe(Handler::Keyed(key, std::forward<F>(callable)));
    }
    void Unsubscribe(const void* key) { Base::Unsubscribe(Handler::Key(key)); }

    // Calls every listener of the list as it stands now, in order.
    void Raise(Args... args) const {
        const auto snapshot = this->Listeners();
        bool sawDead = false;
        for (const auto& listener : *snapshot) {
            if (listener.IsAlive()) {
                listener(args...);
            } else {
                sawDead = true;
            }
        }
        if (sawDead) {
            this->DropDeadListeners();
        }
    }
};

} // namespace engine
