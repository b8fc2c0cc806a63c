/*
 * Creates, sets up, enables and removes elements, either as plain copies or through ElementPool.
 * The creating functions all end in Prepare, which fixes the order of Init and OnEnableInit. The
 * pool works on whole game objects, so Matching finds the wanted component on the object it
 * returns. An element should be removed by the function that pairs with the way it was made.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "game/shell/ui/ElementBase.h"
#include "game/shell/ui/ElementPool.h"

#include <concepts>
#include <cstddef>
#include <functional>

namespace Zentavo::UI {

// Makes and removes screen elements so that the caller's set-up (Init) is always in place before
// the element's first enable: create, Init, then OnEnableInit when asked. Removing runs
// OnDisableInit first when asked. Init is required; a missing one is reported and skipped.
struct ElementBaseInstantiationHelper {
    ElementBaseInstantiationHelper() = delete;

    // Returns the new element, or null if no instance came back. With callOnEnable false the
    // caller must call OnEnableInit itself later.
    template <class T>
    requires std::derived_from<T, ElementBase>
    static T* InstantiateElementBase(const T& templateElement, const std::function<void(T*)>& Init,
                                     bool callOnEnable) {
        return Prepare(engine::Object::Instantiate(templateElement), Init, callOnEnable);
    }

    template <class T>
    requires std::derived_from<T, ElementBase>
    static T* InstantiateElementBase(const T& templateElement, const std::function<void(T*)>& Init,
                                     engine::Transform* parent, bool callOnEnable) {
        return Prepare(engine::Object::Instantiate(templateElement, parent), Init, callOnEnable);
    }

    // Spawns without a parent; a reused copy is also detached from the parent it had before.
    template <class T>
    requires std::derived_from<T, ElementBase>
    static T* InstantiateElementBaseOnPool(const T& templateElement, const std::function<void(T*)>& Init,
                                           bool callOnEnable) {
        return InstantiateElementBaseOnPool(templateElement, Init, nullptr, callOnEnable);
    }

    template <class T>
    requires std::derived_from<T, ElementBase>
    static T* InstantiateElementBaseOnPool(const T& templateElement, const std::function<void(T*)>& Init,
                                           engine::Transform* parent, bool callOnEnable) {
        // The template must sit on a game object, as it is dereferenced here. A reused copy keeps
        // its isInited flag, so Init runs on every spawn but FirstInit does not run again; Init
        // therefore has to overwrite whatever the previous use left behind.
        engine::GameObject* spawned = ElementPool::Spawn(*templateElement.gameObject(), parent);
        return Prepare(Matching(templateElement, *spawned), Init, callOnEnable);
    }

    template <class T>
    requires std::derived_from<T, ElementBase>
    static void DestroyElementBase(T* instance, bool callOnDisable) {
        if (instance == nullptr) {
            return;
        }
        // The element is disabled while it still exists, so its override can unsubscribe and reach
        // its other components.
        if (callOnDisable) {
            instance->OnDisableInit();
        }
        // The whole game object goes, not just this component, so other elements on it are removed
        // as well.
        engine::Object::Destroy(instance->gameObject());
    }

    // A copy the pool did not make is destroyed instead (reported).
    template <class T>
    requires std::derived_from<T, ElementBase>
    static void DeSpawnElementBaseOnPool(T* instance, bool callOnDisable) {
        if (instance == nullptr) {
            return;
        }
        // OnDisableInit runs before the pool deactivates the object, and also when the object
        // turns out not to belong to the pool.
        if (callOnDisable) {
            instance->OnDisableInit();
        }
        if (!ElementPool::Despawn(*instance->gameObject())) {
            engine::Debug::LogWarning("DeSpawnElementBaseOnPool: " + instance->gameObject()->name +
                                      " did not come from the pool and is destroyed");
            engine::Object::Destroy(instance->gameObject());
        }
    }

private:
    // The common last step of creation. Init comes before OnEnableInit so that FirstInit and the
    // enable work already see the caller's data.
    template <class T>
    static T* Prepare(T* instance, const std::function<void(T*)>& Init, bool callOnEnable) {
        if (instance == nullptr) {
            return nullptr;
        }
        if (Init) {
            Init(instance);
        } else {
            // A missing Init is logged but does not stop the work: the element is still enabled
            // when asked, and returned.
            engine::Debug::LogError("ElementBaseInstantiationHelper: no Init given for " +
                                    instance->gameObject()->name);
        }
        if (callOnEnable) {
            instance->OnEnableInit();
        }
        return instance;
    }

    // The copy's component that stands where templateElement stands on the template.
    template <class T> static T* Matching(const T& templateElement, const engine::GameObject& copy) {
        // Components are paired by position. If the template object has two components of type T
        // and templateElement is the second, index 1 matches and copies[1] is returned. This
        // relies on the copy listing its components in the same order as the template.
        const auto originals = templateElement.gameObject()->template GetComponents<T>();
        const auto copies = copy.GetComponents<T>();
        for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
            if (originals[i] == &templateElement) {
                return copies[i];
            }
        }
        // Reached when the copy has no component at that position; Prepare then returns null to
        // the caller.
        return nullptr;
    }
};

} // namespace Zentavo::UI
