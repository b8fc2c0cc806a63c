#pragma once

#include "engine/core/WeakRef.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;

// Owns every GameObject, keeps the behaviours in creation order for the frame loop, the destroys
// that wait for the end of a frame, and the dead objects whose memory goes after the frame.
// Internal to engine/core.
class ObjectRegistry {
public:
    static ObjectRegistry& Get();

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    // Moves a dead object out of the live set; its memory is released by FlushGraveyard.
    void Bury(GameObject* object);
    void Bury(std::unique_ptr<Component> component);
    void FlushGraveyard();

    void AddBehaviour(MonoBehaviour* behaviour);
    std::size_t BehaviourCount() const { return behaviours.size(); }
    MonoBehaviour* BehaviourAt(std::size_t index) const;
    void CompactBehaviours();

    void ScheduleDestroy(Object* object, double dueTime);
    void RunDueDestroys(double now);

    // True while Instantiate assembles a copy: its components wait for their lifecycle calls.
    bool IsAssembling() const { return assemblingDepth > 0; }
    void BeginAssembly() { ++assemblingDepth; }
    void EndAssembly() { --assemblingDepth; }

    // After every object has been destroyed: drops what is left and frees the graveyard.
    void Clear();

private:
    struct DeferredDestroy {
        WeakRef<Object> target;
        double dueTime = 0.0;
    };

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned;
    std::vector<std::unique_ptr<GameObject>> buriedObjects;
    std::vector<std::unique_ptr<Component>> buriedComponents;
    std::vector<WeakRef<MonoBehaviour>> behaviours;
    std::vector<DeferredDestroy> deferred;
    int assemblingDepth = 0;
};

} // namespace engine
