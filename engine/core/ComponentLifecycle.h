#pragma once

#include <vector>

namespace engine {

class Component;
class GameObject;

// The lifecycle transitions of components, in one place so activation, enabling, instantiation
// and destruction all call Awake, OnEnable, OnDisable and OnDestroy by the same rules. Internal
// to engine/core.
struct ComponentLifecycle {
    // Awake for every component of objects that are now active and not yet awake, then the
    // enable/disable transition for every component whose liveness changed.
    static void Apply(const std::vector<GameObject*>& objects);
    static void Awaken(Component& component);
    static void Refresh(Component& component);

    static void DestroyObject(GameObject& object);
    static void DestroyComponent(Component& component);
};

} // namespace engine
