#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A piece of behaviour or data attached to a GameObject. Components are made only by
// GameObject::AddComponent and live as long as their GameObject (or until destroyed on their own).
//
// The lifecycle calls below are the engine's: Awake once, when the object is first active;
// OnEnable/OnDisable each time the component becomes live (object active in hierarchy and, for a
// Behaviour, enabled) or stops being live; OnDestroy once, before the handles turn null, for a
// component that had been awake. Engine-driven components (colliders, rigidbodies) override them to
// join or leave their systems; game code overrides them only in scene drivers.
class Component : public Object {
public:
    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The copy Instantiate attaches to the cloned object. By default it copy-constructs the type that
    // AddComponent made; a type that cannot be copied overrides this (or is skipped with an error).
    virtual std::unique_ptr<Component> Clone() const;
    // After a whole hierarchy is cloned: point references at the copy's own objects.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    bool isAwake() const { return awoken; }
    // OnEnable has run and OnDisable has not run since.
    bool isLive() const { return live; }

protected:
    Component() = default;
    Component(const Component& other);

    // Whether the component itself wants to be live; Behaviour answers with its enabled flag.
    virtual bool IsEnabledSelf() const { return true; }
    // Runs the enable/disable transition if liveness changed (used by Behaviour::SetEnabled).
    void RefreshLiveness();

    void DestroyNow() override;

private:
    friend class GameObject;
    friend class Transform;
    friend struct ComponentLifecycle;

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    bool awoken = false;
    bool live = false;
    bool destroying = false;
};

} // namespace engine
