/*
 * Holds one process-wide map from id to weakly held component. A lookup turns the weak reference
 * into a plain pointer at that moment, so callers should ask again rather than keep the result.
 */
#include "game/tutorial/TutorialComponentReferenceManager.h"

#include "engine/log/Debug.h"

namespace Zentavo::Tutorial {

std::map<SerializableGuid, engine::WeakRef<ReferenceComponent>>&
TutorialComponentReferenceManager::Components() {
    static std::map<SerializableGuid, engine::WeakRef<ReferenceComponent>> referenceComponents;
    return referenceComponents;
}

void TutorialComponentReferenceManager::Register(const SerializableGuid& guid,
                                                 ReferenceComponent* component) {
    if (guid.IsEmpty()) {
        engine::Debug::LogWarning("A tutorial reference without an id is not registered");
        return;
    }
    // The assignment overwrites an entry already there, where emplace would keep the old one.
    Components()[guid] = engine::WeakRef<ReferenceComponent>(component);
}

void TutorialComponentReferenceManager::UnRegister(const SerializableGuid& guid) {
    Components().erase(guid);
}

ReferenceComponent* TutorialComponentReferenceManager::Find(const SerializableGuid& guid) {
    const auto found = Components().find(guid);
    // Null stands for an unknown id as well as for an entry whose component has gone; the lookup
    // does not erase such an entry.
    return found != Components().end() ? found->second.get() : nullptr;
}

void TutorialComponentReferenceManager::Clear() {
    Components().clear();
}

} // namespace Zentavo::Tutorial
