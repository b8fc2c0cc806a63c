#pragma once

#include "engine/events/Delegate.h"
#include "engine/events/ListenerList.h"
#include "engine/events/ScopedSubscription.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

// An event whose listeners answer a question, such as "is a popup open?". It keeps every rule of
// Event (order, duplicates, last-equal removal, snapshot raise, exceptions reaching the caller);
// every listener runs, and the raise returns the answer of the one that subscribed last.
template <class Signature> class QueryEvent;

template <class R, class... Args> class QueryEvent<R(Args...)> : public ListenerList<Delegate<R(Args...)>> {
    using Base = ListenerList<Delegate<R(Args...)>>;

public:
    using Handler = Delegate<R(Args...)>;

    using Base::Subscribe;
    using Base::SubscribeScoped;
    using Base::Unsubscribe;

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

    template <class T, detail::NotMemberFunction F> void Subscribe(const T* key, F&& callable) {
        Base::Subscribe(Handler::Keyed(key, std::forward<F>(callable)));
    }
    void Unsubscribe(const void* key) { Base::Unsubscribe(Handler::Key(key)); }

    // The last listener's answer; nullopt when nobody (alive) listens.
    std::optional<R> Raise(Args... args) const {
        std::optional<R> answer;
        const auto snapshot = this->Listeners();
        bool sawDead = false;
        for (const auto& listener : *snapshot) {
            if (listener.IsAlive()) {
                answer = listener(args...);
            } else {
                sawDead = true;
            }
        }
        if (sawDead) {
            this->DropDeadListeners();
        }
        return answer;
    }

    // The last listener's answer, or fallback when nobody listens.
    R RaiseOr(R fallback, Args... args) const {
        auto answer = Raise(args...);
        return answer ? std::move(*answer) : std::move(fallback);
    }
};

} // namespace engine
