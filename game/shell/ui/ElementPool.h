#pragma once

#include "engine/core/WeakRef.h"

#include <cstddef>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Zentavo::UI {

// Reuses copies of a template for lists that fill and empty often (cards, rows, icons). A copy
// handed back is deactivated at once and waits for the next spawn of the same template; a waiting
// copy destroyed with its scene is simply forgotten.
class ElementPool {
public:
    ElementPool() = delete;

    // A waiting copy of the template, or a new one; active, under parent (keeping its local pose).
    static engine::GameObject* Spawn(const engine::GameObject& templateObject, engine::Transform* parent);
    // Deactivates a copy the pool made and keeps it for reuse; false (nothing done) for any other object.
    static bool Despawn(engine::GameObject& instance);
    // How many copies of the template wait.
    static std::size_t IdleCount(const engine::GameObject& templateObject);
    // Forgets every copy (tests, and a world torn down for a reload).
    static void Clear();

private:
    struct Copy {
        engine::WeakRef<engine::GameObject> instance;
        engine::WeakRef<const engine::GameObject> source;
        bool idle = false;
    };

    static std::vector<Copy>& Copies();
};

} // namespace Zentavo::UI
