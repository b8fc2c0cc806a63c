#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

#include <string_view>

namespace Zentavo::Common {

// The base of every per-scene reference manager: the component that holds a scene's managers and
// publishes itself as its class's static Instance. Only one of each class is published at a time:
// a second one logs the class's error text and is ignored while the first is alive. A registry
// whose object has been destroyed (its scene unloaded) no longer counts, so the next load of the
// scene publishes its new one.
class ReferenceManager_Base : public engine::MonoBehaviour {
protected:
    ReferenceManager_Base() = default;
    ReferenceManager_Base(const ReferenceManager_Base& other) = default;

    // Publishes self in instance unless another live registry is already there, in which case
    // errorWhenTaken is logged and false returned. Publishing the same object again is harmless.
    template <class T>
    static bool PublishInstance(engine::WeakRef<T>& instance, T& self, std::string_view errorWhenTaken) {
        T* current = instance.get();
        if (current != nullptr && current != &self) {
            LogAlreadyPublished(errorWhenTaken);
            return false;
        }
        instance = engine::WeakRef<T>(&self);
        return true;
    }

private:
    static void LogAlreadyPublished(std::string_view errorText);
};

} // namespace Zentavo::Common
