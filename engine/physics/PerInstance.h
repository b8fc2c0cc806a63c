#pragma once

#include <memory>

namespace engine {

// State that belongs to one component instance only: Bullet objects, registrations, cached results.
// A copy (Instantiate) starts with fresh default state instead of sharing or copying it.
template <class T> class PerInstance {
public:
    PerInstance() : state(std::make_unique<T>()) {}
    PerInstance(const PerInstance&) : state(std::make_unique<T>()) {}
    PerInstance& operator=(const PerInstance&) {
        state = std::make_unique<T>();
        return *this;
    }
    PerInstance(PerInstance&&) = delete;
    PerInstance& operator=(PerInstance&&) = delete;
    ~PerInstance() = default;

    T* operator->() const { return state.get(); }
    T& operator*() const { return *state; }
    T* get() const { return state.get(); }

private:
    std::unique_ptr<T> state;
};

} // namespace engine
