/*
 * Builds GameObjects, links them into the hierarchy, attaches their components and searches them
 * by name, path or tag. The tree itself lives in the Transforms, with parentTransform leading up
 * and children leading down, while each object owns its components. Create gives a new object a
 * place under a parent or among a scene's roots. Attach and SetActive first change the stored
 * state, then pass the affected component or subtree to ComponentLifecycle. CloneHierarchy
 * bypasses that step and leaves the lifecycle to its caller. Searches start from the roots that
 * SceneManager reports and go depth first.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CallSafely.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"

#include <algorithm>

namespace engine {

// The Transform goes in as the first component, which is why the destructor, popping from the
// back, releases it last. transformComponent is a plain pointer into that owned entry. The owner
// is set by hand because this component does not pass through AttachSilently.
GameObject::GameObject(ConstructKey, std::string objectName) : Object(std::move(objectName)) {
    auto transformOwned = std::make_unique<Transform>();
    transformComponent = transformOwned.get();
    transformComponent->owner = this;
    components.push_back(std::move(transformOwned));
}

// Components go last-added first, so each can still reach the Transform while it is destroyed.
GameObject::~GameObject() {
    while (!components.empty()) {
        components.pop_back();
    }
}

// Adopt takes ownership in the registry, so the returned pointer does not own the object. A parent
// that has been destroyed counts as no parent, and the new object becomes a root.
GameObject* GameObject::Create(std::string objectName, Transform* parent) {
    if (parent != nullptr && !parent->IsAlive()) {
        parent = nullptr;
    }
    GameObject* object =
        ObjectRegistry::Get().Adopt(std::make_unique<GameObject>(ConstructKey{}, std::move(objectName)));
    // An object is either in its parent's children or in its scene's root list, not both. A child
    // takes over the scene of its parent, so the two handles agree from the start.
    if (parent != nullptr) {
        object->sceneHandle = parent->gameObject()->sceneHandle;
        object->transformComponent->parentTransform = parent;
        parent->children.push_back(object->transformComponent);
        ++Transform::parentChanges;
    } else {
        object->sceneHandle = SceneManager::SceneForNewObject().handle();
        SceneManager::AddRoot(object->sceneHandle, object->transformComponent);
    }
    return object;
}

Scene GameObject::scene() const {
    return Scene(sceneHandle);
}

// Setting the same value again returns early and triggers no lifecycle work. Otherwise the flag
// changes before Apply, and the whole subtree is passed on because the active state of every
// descendant depends on this object too.
void GameObject::SetActive(bool value) {
    if (activeSelfValue == value) {
        return;
    }
    activeSelfValue = value;
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    ComponentLifecycle::Apply(subtree);
}

// Walks up from this object and stops at the first inactive one, so the cost grows with the depth
// in the hierarchy. Nothing is cached.
bool GameObject::activeInHierarchy() const {
    for (const Transform* at = transformComponent; at != nullptr; at = at->parentTransform) {
        if (!at->owner->activeSelfValue) {
            return false;
        }
    }
    return true;
}

// Returns a separate list of non-owning pointers, so a caller can run component code that adds to
// components without disturbing its own loop.
std::vector<Component*> GameObject::GetAllComponents() const {
    std::vector<Component*> all;
    all.reserve(components.size());
    for (const auto& component : components) {
        all.push_back(component.get());
    }
    return all;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* added = component.get();
    AttachSilently(std::move(component));
    // While a clone is being assembled, the component stays without Awake until the lifecycle is
    // applied to the finished copy. An object that is being destroyed wakes no new components.
    if (ObjectRegistry::Get().IsAssembling() || destroying) {
        return;
    }
    // Awake runs user code that may destroy this very component, so the weak handle decides
    // whether Refresh may still touch it.
    const WeakRef<Component> handle(added);
    ComponentLifecycle::Awaken(*added);
    if (handle) {
        ComponentLifecycle::Refresh(*added);
    }
}

// Sets the owner before the component becomes reachable through components. A MonoBehaviour is
// also entered in the registry here, even though its Awake has not run.
void GameObject::AttachSilently(std::unique_ptr<Component> component) {
    Component* added = component.get();
    added->owner = this;
    components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<MonoBehaviour*>(added)) {
        ObjectRegistry::Get().AddBehaviour(behaviour);
    }
}

// The component leaves the list first, then its ownership moves to the registry through Bury
// instead of ending here. A component that is not in the list is ignored.
void GameObject::Detach(Component* component) {
    const auto it = std::find_if(components.begin(), components.end(),
                                 [component](const auto& owned) { return owned.get() == component; });
    if (it != components.end()) {
        std::unique_ptr<Component> removed = std::move(*it);
        components.erase(it);
        ObjectRegistry::Get().Bury(std::move(removed));
    }
}

// Appends this object before its descendants, inactive ones included, and keeps what the vector
// already holds.
void GameObject::CollectSubtree(std::vector<GameObject*>& into) const {
    into.push_back(const_cast<GameObject*>(this));
    for (const Transform* child : transformComponent->children) {
        child->owner->CollectSubtree(into);
    }
}

GameObject* GameObject::CloneHierarchy(const GameObject& source, Transform* parent, CloneMap& map) {
    GameObject* copy = Create(source.name, parent);
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->activeSelfValue = source.activeSelfValue;
    // Each original is paired with its copy, Transforms and components included, so that
    // references within the hierarchy can later be redirected to the copies.
    map.Add(&source, copy);
    map.Add(source.transformComponent, copy->transformComponent);

    Transform* copyTransform = copy->transformComponent;
    copyTransform->localPositionValue = source.transformComponent->localPositionValue;
    copyTransform->localRotationValue = source.transformComponent->localRotationValue;
    copyTransform->localScaleValue = source.transformComponent->localScaleValue;
    // The three local values are written straight to the fields, so one Moved call follows for all
    // of them.
    copyTransform->Moved();

    for (const auto& component : source.components) {
        if (component.get() == source.transformComponent) {
            continue;
        }
        // A Clone that throws or returns null leaves cloned empty. That component is then missing
        // from the copy and has no pair in the map, while the rest of the object is still copied.
        std::unique_ptr<Component> cloned;
        CallSafely([&] { cloned = component->Clone(); }, "Clone", component.get());
        if (cloned == nullptr) {
            continue;
        }
        map.Add(component.get(), cloned.get());
        copy->AttachSilently(std::move(cloned));
    }
    const std::vector<Transform*> sourceChildren = source.transformComponent->children;
    for (const Transform* child : sourceChildren) {
        CloneHierarchy(*child->owner, copyTransform, map);
    }
    return copy;
}

void GameObject::DestroyNow() {
    ComponentLifecycle::DestroyObject(*this);
}

namespace {

// Every loaded scene's roots, then the persistent scene's, in that order.
std::vector<GameObject*> AllRoots() {
    std::vector<GameObject*> roots;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            roots.push_back(root);
        }
    }
    for (GameObject* root : SceneManager::PersistentScene().GetRootGameObjects()) {
        roots.push_back(root);
    }
    return roots;
}

// The active objects of a subtree in depth-first order: an inactive object's whole subtree is
// inactive in the hierarchy, so it is skipped at once.
void CollectActiveSubtree(GameObject& object, std::vector<GameObject*>& into) {
    // The walk begins at roots, so reaching an object already means that all its parents are
    // active, and its own flag is enough.
    if (!object.activeSelf()) {
        return;
    }
    into.push_back(&object);
    const Transform* pose = object.transform();
    for (int i = 0; i < pose->childCount(); ++i) {
        CollectActiveSubtree(*pose->GetChild(i)->gameObject(), into);
    }
}

} // namespace

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
    std::vector<GameObject*> all;
    for (GameObject* root : AllRoots()) {
        if (includeInactive) {
            root->CollectSubtree(all);
        } else {
            CollectActiveSubtree(*root, all);
        }
    }
    return all;
}

// A name without a slash is compared with every active object, and the first match in depth-first
// order wins. With a slash, "/Canvas/Popups/Shop" loses its leading slash, then splits into
// rootName "Canvas" and rest "Popups/Shop".
GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (GameObject* object : AllObjects(false)) {
            if (object->name == nameOrPath) {
                return object;
            }
        }
        return nullptr;
    }
    std::string_view path = nameOrPath;
    if (path.front() == '/') {
        path.remove_prefix(1);
    }
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // A path starts at an active root: only the roots need looking at.
    for (GameObject* object : AllRoots()) {
        if (!object->activeSelfValue || object->name != rootName) {
            continue;
        }
        // Nothing is left to look up below the root, as with "/Canvas" or "Canvas/", so the root
        // itself is the result.
        if (rest.empty()) {
            return object;
        }
        // The object found may be inactive itself or sit below an inactive one, hence the check. A
        // failure here moves on to the next root, since several roots can share a name.
        if (Transform* found = object->transformComponent->Find(rest);
            found != nullptr && found->owner->activeInHierarchy()) {
            return found->owner;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tagName) {
    for (GameObject* object : AllObjects(false)) {
        if (object->tag == tagName) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tagName) {
    std::vector<GameObject*> found;
    for (GameObject* object : AllObjects(false)) {
        if (object->tag == tagName) {
            found.push_back(object);
        }
    }
    return found;
}

} // namespace engine
