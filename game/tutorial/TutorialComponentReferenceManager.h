#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "game/tutorial/ReferenceComponent.h"
#include "game/tutorial/SerializableGuid.h"

#include <map>
#include <type_traits>

namespace Zentavo::Tutorial {

// The enabled reference components by id. The one registered last under an id holds it; taking an
// id out removes it whoever holds it. The empty id is never registered.
class TutorialComponentReferenceManager {
public:
    TutorialComponentReferenceManager() = delete;

    static void Register(const SerializableGuid& guid, ReferenceComponent* component);
    static void UnRegister(const SerializableGuid& guid);
    static ReferenceComponent* Find(const SerializableGuid& guid);
    static void Clear();

    // The T on the object registered under guid (its transform for T = Transform), or null.
    template <class T> static T* TryGetComponent(const SerializableGuid& guid) {
        ReferenceComponent* component = Find(guid);
        if (component == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, engine::Component>) {
            return component;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return component->transform();
        } else {
            return component->gameObject()->GetComponent<T>();
        }
    }

private:
    static std::map<SerializableGuid, engine::WeakRef<ReferenceComponent>>& Components();
};

} // namespace Zentavo::Tutorial
