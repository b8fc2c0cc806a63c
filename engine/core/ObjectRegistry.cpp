#include "engine/core/ObjectRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

// Never destroyed: components talk to other systems in their destructors, and those systems'
// statics may already be gone at exit. Engine::Reset frees every object while all systems live.
ObjectRegistry& ObjectRegistry::Get() {
    static ObjectRegistry* registry = std::make_unique<ObjectRegistry>().release();
    return *registry;
}

GameObject* ObjectRegistry::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    // An object owned twice would be freed twice.
    assert(raw != nullptr && !owned.contains(raw));
    owned.emplace(raw, std::move(object));
    return raw;
}

void ObjectRegistry::Bury(GameObject* object) {
    const auto it = owned.find(object);
    if (it != owned.end()) {
        buriedObjects.push_back(std::move(it->second));
        owned.erase(it);
    }
}

void ObjectRegistry::Bury(std::unique_ptr<Component> component) {
    buriedComponents.push_back(std::move(component));
}

void ObjectRegistry::FlushGraveyard() {
    // Destructors may bury more; keep going until nothing is left.
    while (!buriedComponents.empty() || !buriedObjects.empty()) {
        auto components = std::exchange(buriedComponents, {});
        auto objects = std::exchange(buriedObjects, {});
        components.clear();
        objects.clear();
    }
}

void ObjectRegistry::AddBehaviour(MonoBehaviour* behaviour) {
    assert(behaviour != nullptr);
    const WeakRef<MonoBehaviour> handle(behaviour);
    waiting.push_back(handle);
    if (behaviour->HasOwnFixedUpdate()) {
        passes[Slot(BehaviourPass::FixedUpdate)].push_back(handle);
    }
    if (behaviour->HasOwnUpdate()) {
        passes[Slot(BehaviourPass::Update)].push_back(handle);
    }
    if (behaviour->HasOwnLateUpdate()) {
        passes[Slot(BehaviourPass::LateUpdate)].push_back(handle);
    }
}

void ObjectRegistry::DropStarted() {
    std::erase_if(waiting, [](const WeakRef<MonoBehaviour>& handle) {
        const MonoBehaviour* behaviour = handle.get();
        return behaviour == nullptr || behaviour->hasStarted();
    });
}

void ObjectRegistry::CompactBehaviours() {
    for (auto& list : passes) {
        std::erase_if(list, [](const WeakRef<MonoBehaviour>& behaviour) { return !behaviour; });
    }
    std::erase_if(waiting, [](const WeakRef<MonoBehaviour>& behaviour) { return !behaviour; });
}

void ObjectRegistry::ScheduleDestroy(Object* object, double dueTime) {
    deferred.push_back({WeakRef<Object>(object), dueTime});
}

void ObjectRegistry::RunDueDestroys(double now) {
    // Destroys asked for by OnDestroy during this pass wait for the next frame. Due times count as
    // reached a hair early, so a delay of n whole frames is not one frame late through rounding.
    auto pending = std::exchange(deferred, {});
    std::vector<DeferredDestroy> later;
    for (auto& entry : pending) {
        if (!entry.target) {
            continue;
        }
        if (entry.dueTime <= now + 1e-5) {
            Object::DestroyImmediate(entry.target.get());
        } else {
            later.push_back(std::move(entry));
        }
    }
    later.insert(later.end(), std::make_move_iterator(deferred.begin()),
                 std::make_move_iterator(deferred.end()));
    deferred = std::move(later);
}

void ObjectRegistry::Clear() {
    deferred.clear();
    for (auto& list : passes) {
        list.clear();
    }
    waiting.clear();
    for (auto& [key, object] : owned) {
        buriedObjects.push_back(std::move(object));
    }
    owned.clear();
    FlushGraveyard();
    assemblingDepth = 0;
}

} // namespace engine
