/*
 * Keeps a list of copies, each with its template and an idle flag, so that copies can be reused
 * instead of created again. Spawn takes an idle copy of the same template or makes one, and
 * Despawn deactivates it and marks it idle.
 */
#include "game/shell/ui/ElementPool.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace Zentavo::UI {

std::vector<ElementPool::Copy>& ElementPool::Copies() {
    static std::vector<Copy> copies;
    // Entries whose copy or template has gone are dropped on every access, so the functions below
    // can use the instances they find. The erasing may move entries, so no reference to one should
    // be kept across another call.
    std::erase_if(copies, [](const Copy& copy) { return !copy.instance || !copy.source; });
    return copies;
}

engine::GameObject* ElementPool::Spawn(const engine::GameObject& templateObject, engine::Transform* parent) {
    auto& copies = Copies();
    const engine::WeakRef<const engine::GameObject> source(&templateObject);
    for (Copy& copy : copies) {
        if (copy.idle && copy.source == source) {
            copy.idle = false;
            engine::GameObject* reused = copy.instance.get();
            // Only the parent and the active state are set; anything else remains as the last user
            // left it.
            reused->transform()->SetParent(parent, false);
            reused->SetActive(true);
            return reused;
        }
    }
    engine::GameObject* created = engine::Object::Instantiate(templateObject, parent);
    created->SetActive(true);
    copies.push_back({engine::WeakRef<engine::GameObject>(created), source, false});
    return created;
}

bool ElementPool::Despawn(engine::GameObject& instance) {
    auto& copies = Copies();
    const auto found = std::find_if(copies.begin(), copies.end(),
                                    [&](const Copy& copy) { return copy.instance.get() == &instance; });
    // An object the list does not know is left untouched, and false tells the caller to deal with
    // it.
    if (found == copies.end()) {
        return false;
    }
    instance.SetActive(false);
    found->idle = true;
    return true;
}

std::size_t ElementPool::IdleCount(const engine::GameObject& templateObject) {
    const auto& copies = Copies();
    return static_cast<std::size_t>(std::count_if(copies.begin(), copies.end(), [&](const Copy& copy) {
        return copy.idle && copy.source.get() == &templateObject;
    }));
}

// Only the records go; the copies themselves are not destroyed, and a later Despawn of one returns
// false.
void ElementPool::Clear() {
    Copies().clear();
}

} // namespace Zentavo::UI
