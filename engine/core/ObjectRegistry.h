#pragma once

#include "engine/core/WeakRef.h"

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class MonoBehaviour;
class Object;

// The passes of the frame loop that call behaviours once each.
enum class BehaviourPass : std::size_t { FixedUpdate, Update, LateUpdate };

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
    // The behaviours that have their own method for a pass, in creation order: a pass skips the
    // rest, whose method does nothing. Destroyed ones read as nullptr until CompactBehaviours.
    std::size_t PassCount(BehaviourPass pass) const { return passes[Slot(pass)].size(); }
    MonoBehaviour* PassAt(BehaviourPass pass, std::size_t index) const {
        return passes[Slot(pass)][index].get();
    }
    // The behaviours whose Start may not have run yet, in creation order.
    std::size_t WaitingCount() const { return waiting.size(); }
    MonoBehaviour* WaitingAt(std::size_t index) const { return waiting[index].get(); }
    // Drops the started and destroyed ones from the waiting list.
    void DropStarted();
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
    static constexpr std::size_t passCount = 3;
    static constexpr std::size_t Slot(BehaviourPass pass) { return static_cast<std::size_t>(pass); }

    std::array<std::vector<WeakRef<MonoBehaviour>>, passCount> passes;
    std::vector<WeakRef<MonoBehaviour>> waiting;
    std::vector<DeferredDestroy> deferred;
    int assemblingDepth = 0;
};

} // namespace engine
