#pragma once

#include "engine/core/Object.h"
#include "engine/core/WeakRef.h"

#include <unordered_map>

namespace engine {

// Pairs each object of an instantiated original with its copy, so a cloned component can point its
// references into its own copy (a car's controller at the copy's wheels, not the template's).
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies[original] = copy; }

    // The copy of original, or nullptr when original is outside the cloned hierarchy.
    Object* Find(const Object* original) const {
        const auto it = copies.find(original);
        return it == copies.end() ? nullptr : it->second;
    }

    // Retargets a reference into the original hierarchy at the matching object of the copy;
    // references to anything else are left as they are.
    template <class T> void Remap(WeakRef<T>& ref) const {
        if (T* copy = Map(ref.get())) {
            ref = WeakRef<T>(copy);
        }
    }
    template <class T> void Remap(T*& pointer) const {
        if (T* copy = Map(pointer)) {
            pointer = copy;
        }
    }

private:
    template <class T> T* Map(T* original) const {
        if (original == nullptr) {
            return nullptr;
        }
        return dynamic_cast<T*>(Find(static_cast<const Object*>(original)));
    }

    std::unordered_map<const Object*, Object*> copies;
};

} // namespace engine
