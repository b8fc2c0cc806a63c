#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

#include <string>

namespace Zentavo::UI::RaceScreenLookup {

// The root of the layout included at path (the included file's root is the element's only child).
inline engine::Transform* Part(engine::Transform& parent, const std::string& path) {
    engine::Transform* slot = parent.Find(path);
    return slot != nullptr && slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
}

// The component T on the element at path below root; empty when either is missing (optional parts).
template <class T> engine::WeakRef<T> Get(engine::Transform* root, const std::string& path) {
    engine::Transform* at = root != nullptr ? root->Find(path) : nullptr;
    return engine::WeakRef<T>(at != nullptr ? at->GetComponent<T>() : nullptr);
}

inline engine::WeakRef<engine::GameObject> Object(engine::Transform* root, const std::string& path) {
    engine::Transform* at = root != nullptr ? root->Find(path) : nullptr;
    return engine::WeakRef<engine::GameObject>(at != nullptr ? at->gameObject() : nullptr);
}

} // namespace Zentavo::UI::RaceScreenLookup
