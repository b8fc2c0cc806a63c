/*
 * Moves components between asleep, awake, live and destroyed. Refresh compares the liveness a
 * component should have with its live flag and calls OnEnable or OnDisable on a difference, so
 * activation, enabling and destruction change the conditions and then call it. Destruction marks
 * its targets first, runs the callbacks while the hierarchy is still linked, and only then
 * detaches and marks them destroyed.
 */
#include "engine/core/ComponentLifecycle.h"

#include "engine/core/CallSafely.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<WeakRef<Component>> ComponentsOf(const std::vector<GameObject*>& objects) {
    std::vector<WeakRef<Component>> found;
    for (GameObject* object : objects) {
        for (Component* component : object->GetAllComponents()) {
            found.emplace_back(component);
        }
    }
    return found;
}

} // namespace

void ComponentLifecycle::Apply(const std::vector<GameObject*>& objects) {
    // Nothing is awakened or enabled while the registry is assembling; the objects wait for a
    // later call.
    if (ObjectRegistry::Get().IsAssembling()) {
        return;
    }
    // Handles, not pointers: any of these calls may destroy what comes after it.
    const auto components = ComponentsOf(objects);
    for (const auto& component : components) {
        if (Component* alive = component.get()) {
            Awaken(*alive);
        }
    }
    // A separate pass, so an OnEnable called here can rely on the Awake of the other active
    // components in the batch having run.
    for (const auto& component : components) {
        if (Component* alive = component.get()) {
            Refresh(*alive);
        }
    }
}

void ComponentLifecycle::Awaken(Component& component) {
    if (component.awoken || component.destroying || component.owner == nullptr ||
        !component.owner->activeInHierarchy()) {
        return;
    }
    // Set before the call, so an Awake that re-enters the lifecycle is not run twice and one that
    // throws is not tried again.
    component.awoken = true;
    CallSafely([&] { component.Awake(); }, "Awake", &component);
}

void ComponentLifecycle::Refresh(Component& component) {
    const bool wanted = !component.destroying && component.awoken && component.owner != nullptr &&
                        component.owner->activeInHierarchy() && component.IsEnabledSelf();
    if (wanted == component.live) {
        return;
    }
    // Also set before the callback. If OnEnable disables its own component, the nested Refresh
    // sees live true and wanted false and runs OnDisable; with the old flag it would see no
    // change.
    component.live = wanted;
    if (wanted) {
        CallSafely([&] { component.OnEnable(); }, "OnEnable", &component);
        return;
    }
    CallSafely([&] { component.OnDisable(); }, "OnDisable", &component);
    // Routines stop after OnDisable, which also catches those that OnDisable itself started.
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) {
        RoutineScheduler::Get().StopAll(behaviour);
    }
}

void ComponentLifecycle::DestroyObject(GameObject& object) {
    if (object.destroying || !object.IsAlive()) {
        return;
    }
    std::vector<GameObject*> subtree;
    object.CollectSubtree(subtree);
    // The whole subtree is marked before the first callback. Refresh then wants none of it live,
    // and a callback that destroys a member again returns at the guard.
    for (GameObject* member : subtree) {
        member->destroying = true;
        for (const auto& component : member->components) {
            component->destroying = true;
        }
    }

    const auto components = ComponentsOf(subtree);
    for (const auto& component : components) {
        if (Component* alive = component.get()) {
            Refresh(*alive);
        }
    }
    // OnDestroy starts only after the disabling pass over the subtree, and a component that never
    // woke gets none.
    for (const auto& component : components) {
        if (Component* alive = component.get(); alive != nullptr && alive->awoken) {
            CallSafely([&] { alive->OnDestroy(); }, "OnDestroy", alive);
        }
    }

    Transform* transform = object.transform();
    // Only the link above the destroyed object is cut. Those inside the subtree stay, because the
    // second collection below still follows them.
    if (Transform* parent = transform->parentTransform) {
        std::erase(parent->children, transform);
        transform->parentTransform = nullptr;
        ++Transform::parentChanges;
        transform->Moved();
    } else {
        SceneManager::RemoveRoot(object.sceneHandle, transform);
    }

    // The callbacks above may have added children; they go with the rest.
    subtree.clear();
    object.CollectSubtree(subtree);
    ObjectRegistry& registry = ObjectRegistry::Get();
    for (GameObject* member : subtree) {
        for (const auto& component : member->components) {
            if (auto* behaviour = dynamic_cast<MonoBehaviour*>(component.get())) {
                // OnDestroy may have started routines after the disabling pass, so they are
                // stopped once more.
                RoutineScheduler::Get().StopAll(behaviour);
            }
            component->MarkDestroyed();
        }
        member->MarkDestroyed();
        registry.Bury(member);
    }
}

void ComponentLifecycle::DestroyComponent(Component& component) {
    if (component.destroying || !component.IsAlive()) {
        return;
    }
    // DestroyObject uses an object's Transform without a null check, so a Transform may only go
    // together with its object.
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Debug::LogError("A Transform cannot be destroyed on its own; destroy its GameObject instead");
        return;
    }
    component.destroying = true;
    Refresh(component);
    if (component.awoken) {
        CallSafely([&] { component.OnDestroy(); }, "OnDestroy", &component);
    }
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(&component)) {
        RoutineScheduler::Get().StopAll(behaviour);
    }
    component.MarkDestroyed();
    // Detach comes last; the component is not used after it.
    if (component.owner != nullptr) {
        component.owner->Detach(&component);
    }
}

} // namespace engine
