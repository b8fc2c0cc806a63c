#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// An entity in a scene: a name, a tag, a layer, an active flag, a Transform and components.
//
// Create makes one at the root of the scene being built (or the active scene); the engine owns it.
// AddComponent on an object that is active in the hierarchy runs the component's Awake and, if it
// is enabled, its OnEnable before returning; on an inactive object they wait until it is activated.
class GameObject final : public Object {
public:
    // Only Create and Instantiate make GameObjects.
    class ConstructKey {
        friend class GameObject;
        ConstructKey() = default;
    };

    GameObject(ConstructKey, std::string objectName);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    static GameObject* Create(std::string objectName = "GameObject", Transform* parent = nullptr);

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transformComponent; }
    Scene scene() const;

    void SetActive(bool value);
    bool activeSelf() const { return activeSelfValue; }
    // Active itself and every parent up to the root.
    bool activeInHierarchy() const;
    bool CompareTag(std::string_view other) const { return tag == other; }

    template <class T, class... Args> T* AddComponent(Args&&... args);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Searches this object and its descendants, depth first in sibling order; inactive objects are
    // skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <class T> T* GetComponentInParent() const;
    std::vector<Component*> GetAllComponents() const;

    // An active object by name, or by path from a root ("Canvas/Popups/Shop").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tagName);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tagName);
    // Every object of the loaded scenes and the persistent scene, depth first from each root.
    static std::vector<GameObject*> AllObjects(bool includeInactive);

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class SceneManager;
    friend struct ComponentLifecycle;

    template <class T> static std::unique_ptr<Component> CloneAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    // Takes ownership and runs the lifecycle (unless a clone is being assembled).
    void Attach(std::unique_ptr<Component> component);
    void AttachSilently(std::unique_ptr<Component> component);
    void Detach(Component* component);
    void CollectSubtree(std::vector<GameObject*>& into) const;
    // Copies source and its children without lifecycle calls, recording each pair in map.
    static GameObject* CloneHierarchy(const GameObject& source, Transform* parent, CloneMap& map);

    std::vector<std::unique_ptr<Component>> components;
    Transform* transformComponent = nullptr;
    int sceneHandle = 0;
    bool activeSelfValue = true;
    bool destroying = false;
};

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::derived_from<T, Component>, "AddComponent takes a component type");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* added = component.get();
    if constexpr (std::is_copy_constructible_v<T>) {
        static_cast<Component*>(added)->cloner = &GameObject::CloneAs<T>;
    }
    Attach(std::move(component));
    return added;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    for (GameObject* object : subtree) {
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    std::vector<T*> found;
    for (GameObject* object : subtree) {
        if (!includeInactive && !object->activeInHierarchy()) {
            continue;
        }
        for (T* match : object->GetComponents<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* at = transform(); at != nullptr; at = at->parent()) {
        if (T* match = at->gameObject()->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T> T* Component::GetComponent() const {
    return owner ? owner->GetComponent<T>() : nullptr;
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return owner ? owner->GetComponents<T>() : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInParent() const {
    return owner ? owner->GetComponentInParent<T>() : nullptr;
}

template <class T>
requires std::derived_from<T, Component> T* Object::Instantiate(const T& original, Transform* parent) {
    return dynamic_cast<T*>(InstantiateComponent(original, parent));
}

template <class T> T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* object : GameObject::AllObjects(includeInactive)) {
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* object : GameObject::AllObjects(includeInactive)) {
        for (T* match : object->GetComponents<T>()) {
            found.push_back(match);
        }
    }
    return found;
}

} // namespace engine
