/*
 * Gives every engine object its identity and liveness record, and carries out instantiation and
 * destruction. Instantiate copies a hierarchy through GameObject::CloneHierarchy, places it,
 * redirects its references by way of a CloneMap, and only then starts the lifecycle. Destroy
 * queues an object in the ObjectRegistry, while DestroyImmediate calls the virtual DestroyNow at
 * once.
 */
#include "engine/core/Object.h"

#include "engine/core/CallSafely.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace engine {

namespace {

// Incremented before use, so the first object gets id 1. It is a plain int without
// synchronisation, shared by all constructors.
int nextInstanceId = 0;

void CollectPreOrder(GameObject* object, std::vector<GameObject*>& into) {
    into.push_back(object);
    const Transform* at = object->transform();
    for (int i = 0; i < at->childCount(); ++i) {
        CollectPreOrder(at->GetChild(i)->gameObject(), into);
    }
}

} // namespace

Object::Object() : life(std::make_shared<detail::ObjectLife>()), instanceId(++nextInstanceId) {}

Object::Object(std::string objectName)
    : name(std::move(objectName)), life(std::make_shared<detail::ObjectLife>()),
      instanceId(++nextInstanceId) {}

// Only the name is copied. The copy gets its own life record and id, so destroying one object does
// not make handles to the other go dead.
Object::Object(const Object& other)
    : name(other.name), life(std::make_shared<detail::ObjectLife>()), instanceId(++nextInstanceId) {}

// However an object goes, its handles must not outlive it as live.
Object::~Object() {
    life->alive = false;
}

void Object::DestroyNow() {
    MarkDestroyed();
}

// Clones original, places the copy, then runs every Awake of the copy before any OnEnable.
GameObject* Object::InstantiateHierarchy(const GameObject& original, Transform* parent,
                                         const Vector3* position, const Quaternion* rotation, CloneMap& map) {
    if (!original.IsAlive()) {
        Debug::LogError("Instantiate: the original has been destroyed");
        return nullptr;
    }
    ObjectRegistry& registry = ObjectRegistry::Get();
    // Until EndAssembly, a component added through Attach is not awakened, so no Awake sees a
    // half-built hierarchy.
    registry.BeginAssembly();
    GameObject* copy = GameObject::CloneHierarchy(original, parent, map);
    registry.EndAssembly();
    copy->name = original.name + "(Clone)";

    Transform* copyTransform = copy->transform();
    // An explicit pose is applied as given. Otherwise, a copy that leaves its original's parent
    // for the root takes over the world pose: with local position (1, 0, 0) under an unrotated,
    // unscaled parent at (10, 0, 0), it lands at (11, 0, 0). In the remaining cases the cloned
    // local values stand.
    if (position != nullptr && rotation != nullptr) {
        copyTransform->SetPositionAndRotation(*position, *rotation);
    } else if (parent == nullptr && original.transform()->parent() != nullptr) {
        copyTransform->SetPositionAndRotation(original.transform()->position(),
                                              original.transform()->rotation());
        copyTransform->SetLocalScale(original.transform()->lossyScale());
    }

    std::vector<GameObject*> objects;
    CollectPreOrder(copy, objects);
    // Remapping waits until the whole hierarchy is cloned and the map complete, since a component
    // may refer to an object that was copied after it. It must also come before Apply, so that
    // Awake already sees the copies.
    for (GameObject* object : objects) {
        for (Component* component : object->GetAllComponents()) {
            CallSafely([&] { component->RemapReferences(map); }, "RemapReferences", component);
        }
    }
    ComponentLifecycle::Apply(objects);
    return copy;
}

GameObject* Object::Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    return InstantiateHierarchy(original, parent, nullptr, nullptr, map);
}

GameObject* Object::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    CloneMap map;
    return InstantiateHierarchy(original, parent, &position, &rotation, map);
}

// Copies the component's whole GameObject with its children, then looks up the counterpart in the
// map. The result is null when this component could not be cloned, although the copied object
// exists.
Component* Object::InstantiateComponent(const Component& original, Transform* parent) {
    const GameObject* source = original.gameObject();
    if (source == nullptr) {
        Debug::LogError("Instantiate: the component is not on a GameObject");
        return nullptr;
    }
    CloneMap map;
    if (InstantiateHierarchy(*source, parent, nullptr, nullptr, map) == nullptr) {
        return nullptr;
    }
    return dynamic_cast<Component*>(map.Find(&original));
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (obj == nullptr || !obj->IsAlive()) {
        return;
    }
    // The due time is on the scaled game clock, and a negative delay counts as zero: at time 12, a
    // delay of 2.5 gives 14.5 and a delay of -3 gives 12.
    ObjectRegistry::Get().ScheduleDestroy(obj, Time::timeAsDouble + std::max(0.0f, delaySeconds));
}

void Object::DestroyImmediate(Object* obj) {
    if (obj == nullptr || !obj->IsAlive()) {
        return;
    }
    obj->DestroyNow();
}

// A component stands for the GameObject it is on. Null, destroyed or unattached arguments are
// ignored silently, whereas a child object is left where it is with a warning.
void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* object = dynamic_cast<GameObject*>(obj);
    if (object == nullptr) {
        if (const auto* component = dynamic_cast<Component*>(obj)) {
            object = component->gameObject();
        }
    }
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (object->transform()->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + object->name +
                          " stays in its scene");
        return;
    }
    SceneManager::MoveGameObjectToScene(object, SceneManager::PersistentScene());
}

} // namespace engine
