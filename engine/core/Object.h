#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <concepts>
#include <memory>
#include <string>
#include <vector>

// Core objects of the engine.
//
// Everything that lives in a scene is an Object: a GameObject with its Components (Transform,
// Behaviours, MonoBehaviours, colliders...). The engine owns every GameObject; code outside it holds
// raw pointers only for the call at hand and WeakRef handles for anything longer. Rules:
//   - Destroy is deferred to the end of the frame (or later with a delay); DestroyImmediate runs at
//     once. Either way OnDisable then OnDestroy run, then every WeakRef to the object turns null.
//     The memory itself is released after the frame, so a pointer on the stack of the current
//     call never dangles, though the object is already dead.
//   - Instantiate clones a GameObject with its children and components. Every Awake of the copy
//     runs before any OnEnable, synchronously, before Instantiate returns.
//   - DontDestroyOnLoad moves a root object into the persistent scene that single loads keep.

namespace engine {

class CloneMap;
class Component;
class GameObject;
class Transform;

// The base of every engine object: a name, an instance id and a liveness token shared with the
// WeakRef handles that name it.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId; }
    // False once the object has been destroyed (its handles are null from then on).
    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<detail::ObjectLife>& LifeToken() const { return life; }

    // Clones a GameObject (children and components included) under parent, or at the root of the
    // active scene. The copy is named after the original with "(Clone)" appended.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Clones the GameObject that carries original and returns the matching component of the copy.
    template <class T>
    requires std::derived_from<T, Component>
    static T* Instantiate(const T& original, Transform* parent = nullptr);

    // Destroys obj at the end of the frame in which delaySeconds of scaled time have passed.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    template <class T> static void Destroy(const WeakRef<T>& obj, float delaySeconds = 0.0f) {
        Destroy(static_cast<Object*>(obj.get()), delaySeconds);
    }
    static void DestroyImmediate(Object* obj);
    template <class T> static void DestroyImmediate(const WeakRef<T>& obj) {
        DestroyImmediate(static_cast<Object*>(obj.get()));
    }
    // Keeps a root GameObject (or the root object of a component) across single scene loads.
    static void DontDestroyOnLoad(Object* obj);

    // The first component of type T on an active object, walking loaded scenes in order.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object();
    explicit Object(std::string objectName);
    // A copy is a new object: same name, its own id and liveness.
    Object(const Object& other);

    // Called by Destroy/DestroyImmediate. GameObject and Component tear themselves down; any other
    // object is only marked dead, its owner keeps the memory.
    virtual void DestroyNow();
    void MarkDestroyed() { life->alive = false; }

private:
    static Component* InstantiateComponent(const Component& original, Transform* parent);
    static GameObject* InstantiateHierarchy(const GameObject& original, Transform* parent,
                                            const Vector3* position, const Quaternion* rotation,
                                            CloneMap& map);

    std::shared_ptr<detail::ObjectLife> life;
    int instanceId;
};

} // namespace engine
