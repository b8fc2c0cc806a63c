#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

class Object;

namespace detail {

// Shared by an object and every handle to it. The object clears `alive` once it is destroyed; the
// block itself lives on for as long as a handle holds it, so a handle never reads freed memory.
struct ObjectLife {
    bool alive = true;
};

} // namespace detail

// A non-owning handle to an engine object that turns null once the object is destroyed.
//
// Registries, tween targets, event listeners and static instances keep these instead of raw
// pointers, so a destroyed car or popup is seen as gone rather than reached through a dangling
// pointer. Two handles are equal when they name the same object, alive or not.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : pointer(object) {
        if (object != nullptr) {
            life = object->LifeToken();
        }
    }
    WeakRef(T& object) : WeakRef(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> WeakRef(const WeakRef<U>& other)
        : pointer(other.pointer), life(other.life) {}

    // The object, or nullptr once it has been destroyed.
    T* get() const { return life != nullptr && life->alive ? pointer : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // True when this handle once named an object that has since been destroyed.
    bool expired() const { return life != nullptr && !life->alive; }
    void reset() {
        pointer = nullptr;
        life.reset();
    }

    // A handle of another type to the same object, null when the object is not a U.
    template <class U> WeakRef<U> As() const {
        WeakRef<U> result;
        if (U* cast = dynamic_cast<U*>(get())) {
            result.pointer = cast;
            result.life = life;
        }
        return result;
    }

    template <class U> bool operator==(const WeakRef<U>& other) const { return life == other.life; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* object) const { return get() == object; }

    // Stable key for hashing: the shared block outlives the object, so no new object can reuse it
    // while this handle exists.
    const void* Key() const { return life.get(); }

private:
    template <class U> friend class WeakRef;

    T* pointer = nullptr;
    std::shared_ptr<const detail::ObjectLife> life;
};

} // namespace engine

template <class T> struct std::hash<engine::WeakRef<T>> {
    std::size_t operator()(const engine::WeakRef<T>& ref) const noexcept {
        return std::hash<const void*>{}(ref.Key());
    }
};
