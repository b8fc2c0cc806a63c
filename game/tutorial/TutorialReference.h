#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Debug.h"
#include "game/tutorial/LiftedChildren.h"
#include "game/tutorial/SerializableGuid.h"
#include "game/tutorial/TutorialComponentReferenceManager.h"
#include "game/tutorial/TutorialStepGraph.h"

#include <any>
#include <memory>
#include <string>
#include <type_traits>

namespace Zentavo::Tutorial {

// What tutorial data points at, found at the moment it is asked: a value written in the data, a scene
// object by its reference id, a value or object from a step graph's scratch space, or a child of a
// scene object by index. A reference over a value type gives the value (its default when there is
// none); over a component type it gives a pointer, null when nothing is found.
class TutorialReference_Base {
public:
    virtual ~TutorialReference_Base() = default;
    virtual std::any GetBaseObject() = 0;
};

template <class T>
using TutorialReferenceResult = std::conditional_t<std::is_base_of_v<engine::Component, T>, T*, T>;

template <class T> class TutorialReference : public TutorialReference_Base {
public:
    using Result = TutorialReferenceResult<T>;
    virtual Result GetObject() = 0;
    std::any GetBaseObject() override { return GetObject(); }
};

// The T on a component's object (its transform for T = Transform, the component itself for
// T = Component), or null.
template <class T> T* ComponentOnSameObject(engine::Component* component) {
    if (component == nullptr) {
        return nullptr;
    }
    if constexpr (std::is_same_v<T, engine::Component>) {
        return component;
    } else if constexpr (std::is_same_v<T, engine::Transform>) {
        return component->transform();
    } else {
        return component->gameObject()->template GetComponent<T>();
    }
}

template <class T> class HardTutorialReference final : public TutorialReference<T> {
public:
    TutorialReferenceResult<T> data{};
    TutorialReferenceResult<T> GetObject() override { return data; }
};

template <class T> class ComponentTutorialReference final : public TutorialReference<T> {
    static_assert(std::is_base_of_v<engine::Component, T>);

public:
    SerializableGuid id;

    const SerializableGuid& Id() const { return id; }
    void SetId(const SerializableGuid& value) {
        id = value;
        obj = {};
    }

    // Keeps what it found until that object is destroyed, then looks again.
    T* GetObject() override {
        if (obj.get() == nullptr) {
            obj = engine::WeakRef<T>(TutorialComponentReferenceManager::TryGetComponent<T>(id));
        }
        return obj.get();
    }

private:
    engine::WeakRef<T> obj;
};

template <class T> class GraphDynamicTutorialReference final : public TutorialReference<T> {
public:
    TutorialStepGraph* containerGraph = nullptr;
    std::string dataKey;

    TutorialReferenceResult<T> GetObject() override {
        if (containerGraph == nullptr) {
            return TutorialReferenceResult<T>{};
        }
        return containerGraph->template GetTempData<T>(dataKey);
    }
};

template <class T> class GraphDynamicTutorialReferenceAllComponents final : public TutorialReference<T> {
    static_assert(std::is_base_of_v<engine::Component, T>);

public:
    TutorialStepGraph* containerGraph = nullptr;
    std::string dataKey;

    T* GetObject() override {
        if (containerGraph == nullptr) {
            return nullptr;
        }
        return ComponentOnSameObject<T>(containerGraph->GetTempComponent(dataKey));
    }
};

template <class T> class ChildButtonTutorialReference final : public TutorialReference<T> {
    static_assert(std::is_base_of_v<engine::Component, T>);

public:
    std::unique_ptr<TutorialReference<int>> indexReference;
    std::unique_ptr<TutorialReference<engine::Transform>> transformReference;

    // Null (and logged) when the index lies outside the children. A child a focus popup has lifted
    // counts at its place among its siblings, where the player sees it.
    T* GetObject() override {
        engine::Transform* parent = transformReference ? transformReference->GetObject() : nullptr;
        if (parent == nullptr) {
            return nullptr;
        }
        const int index = indexReference ? indexReference->GetObject() : 0;
        engine::Transform* child = LiftedChildren::ChildAt(*parent, index);
        if (child == nullptr) {
            engine::Debug::LogError("Tutorial reference: \"" + parent->gameObject()->name +
                                    "\" has no child " + std::to_string(index));
            return nullptr;
        }
        return ComponentOnSameObject<T>(child);
    }
};

} // namespace Zentavo::Tutorial
