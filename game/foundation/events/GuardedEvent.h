#pragma once

#include "engine/events/Event.h"
#include "engine/events/QueryEvent.h"
#include "engine/events/ScopedSubscription.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace Zentavo::Common {

// An event of a static hub that listeners may join and leave but only the hub (Owner) may raise
// or clear: the hub's raise operation is the one way in, so every raise goes through the rules the
// hub adds (a pause that sets the time scale first, a query's answer when nobody listens).
// Subscribe and Unsubscribe take what engine::Event takes: a Delegate, (object, member function),
// (weak handle, member function) or (key, callable).
template <class Owner, class... Args> class GuardedEvent {
public:
    using Handler = typename engine::Event<Args...>::Handler;

    template <class... A> void Subscribe(A&&... listener) { event.Subscribe(std::forward<A>(listener)...); }
    template <class... A> void Unsubscribe(A&&... listener) {
        event.Unsubscribe(std::forward<A>(listener)...);
    }
    template <class... A> [[nodiscard]] engine::ScopedSubscription SubscribeScoped(A&&... listener) {
        return event.SubscribeScoped(std::forward<A>(listener)...);
    }

    bool HasListeners() const { return event.HasListeners(); }
    std::size_t ListenerCount() const { return event.ListenerCount(); }

private:
    friend Owner;

    void Raise(Args... args) const { event.Raise(std::forward<Args>(args)...); }
    void Clear() { event.Clear(); }

    engine::Event<Args...> event;
};

// A question a static hub asks its listeners; every listener runs and the one that subscribed last
// gives the answer. Only the hub (Owner) asks.
template <class Owner, class Signature> class GuardedQuery;

template <class Owner, class R, class... Args> class GuardedQuery<Owner, R(Args...)> {
public:
    using Handler = typename engine::QueryEvent<R(Args...)>::Handler;

    template <class... A> void Subscribe(A&&... listener) { query.Subscribe(std::forward<A>(listener)...); }
    template <class... A> void Unsubscribe(A&&... listener) {
        query.Unsubscribe(std::forward<A>(listener)...);
    }
    template <class... A> [[nodiscard]] engine::ScopedSubscription SubscribeScoped(A&&... listener) {
        return query.SubscribeScoped(std::forward<A>(listener)...);
    }

    bool HasListeners() const { return query.HasListeners(); }
    std::size_t ListenerCount() const { return query.ListenerCount(); }

private:
    friend Owner;

    // nullopt when nobody listens.
    std::optional<R> Raise(Args... args) const { return query.Raise(std::forward<Args>(args)...); }
    void Clear() { query.Clear(); }

    engine::QueryEvent<R(Args...)> query;
};

} // namespace Zentavo::Common
