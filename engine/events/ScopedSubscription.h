#pragma once

#include <functional>
#include <utility>

namespace engine {

// Keeps one listener subscribed for as long as it lives: leaving scope, Reset() or assigning
// another subscription takes the listener off its event. Safe when the event went first.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    explicit ScopedSubscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ScopedSubscription(ScopedSubscription&& other) noexcept
        : unsubscribe(std::exchange(other.unsubscribe, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe = std::exchange(other.unsubscribe, {});
        }
        return *this;
    }
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (auto action = std::exchange(unsubscribe, {})) {
            action();
        }
    }

    // True while this still holds a subscription.
    bool active() const { return static_cast<bool>(unsubscribe); }

private:
    std::function<void()> unsubscribe;
};

} // namespace engine
