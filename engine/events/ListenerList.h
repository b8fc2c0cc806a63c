#pragma once

#include "engine/events/ScopedSubscription.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The copy-on-write list of delegates under Event and QueryEvent.
//
// The list itself is immutable: every change builds a new vector and swaps it in, and a raise
// works on the vector it read when it began. That is what lets a listener subscribe or
// unsubscribe anybody (itself included) in the middle of a raise: the change shows from the next
// raise on. Events belong to the main thread, like the rest of the frame loop.
template <class Handler> class ListenerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<Handler>>;

    ListenerList() : state(std::make_shared<State>()) {}
    ListenerList(const ListenerList& other) : state(std::make_shared<State>(*other.state)) {}
    ListenerList& operator=(const ListenerList& other) {
        if (this != &other) {
            state->listeners = other.state->listeners;
        }
        return *this;
    }
    ListenerList(ListenerList&& other) noexcept
        : state(std::exchange(other.state, std::make_shared<State>())) {}
    ListenerList& operator=(ListenerList&& other) noexcept {
        if (this != &other) {
            state = std::exchange(other.state, std::make_shared<State>());
        }
        return *this;
    }

    // Appends at the end; the same listener may be added more than once. Empty delegates are ignored.
    void Subscribe(Handler handler) { state->Add(std::move(handler)); }

    // Removes the last entry equal to the handler; nothing when there is none.
    void Unsubscribe(const Handler& handler) { state->Remove(handler); }

    // Subscribes until the returned object goes.
    [[nodiscard]] ScopedSubscription SubscribeScoped(Handler handler) {
        if (!handler) {
            return {};
        }
        state->Add(handler);
        return ScopedSubscription([weak = std::weak_ptr<State>(state), handler = std::move(handler)] {
            if (auto alive = weak.lock()) {
                alive->Remove(handler);
            }
        });
    }

    ListenerList& operator+=(Handler handler) {
        Subscribe(std::move(handler));
        return *this;
    }
    ListenerList& operator-=(const Handler& handler) {
        Unsubscribe(handler);
        return *this;
    }

    void Clear() { state->listeners = std::make_shared<const std::vector<Handler>>(); }
    bool HasListeners() const { return !state->listeners->empty(); }
    std::size_t ListenerCount() const { return state->listeners->size(); }
    bool Contains(const Handler& handler) const {
        const auto& list = *state->listeners;
        return std::find(list.begin(), list.end(), handler) != list.end();
    }

protected:
    // The list as it stands now; later changes never alter a snapshot already taken.
    Snapshot Listeners() const { return state->listeners; }

    // Drops entries whose object has been destroyed; they would never be called again.
    void DropDeadListeners() const { state->RemoveDead(); }

private:
    struct State {
        Snapshot listeners = std::make_shared<const std::vector<Handler>>();

        void Add(Handler handler) {
            if (!handler) {
                return;
            }
            auto next = std::make_shared<std::vector<Handler>>(*listeners);
            next->push_back(std::move(handler));
            listeners = std::move(next);
        }

        void RemoveDead() {
            auto next = std::make_shared<std::vector<Handler>>();
            for (const auto& handler : *listeners) {
                if (handler.IsAlive()) {
                    next->push_back(handler);
                }
            }
            listeners = std::move(next);
        }

        void Remove(const Handler& handler) {
            const auto& list = *listeners;
            const auto found = std::find(list.rbegin(), list.rend(), handler);
            if (found == list.rend()) {
                return;
            }
            auto next = std::make_shared<std::vector<Handler>>();
            next->reserve(list.size() - 1);
            const auto skip = std::prev(found.base());
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it != skip) {
                    next->push_back(*it);
                }
            }
            listeners = std::move(next);
        }
    };

    std::shared_ptr<State> state;
};

} // namespace engine
