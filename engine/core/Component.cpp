/*
 * Answers a component's queries through its owning GameObject, with null or false when it has
 * none, and passes enable and destroy requests on to ComponentLifecycle.
 */
#include "engine/core/Component.h"

#include "engine/core/CallSafely.h"
#include "engine/core/ComponentLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace engine {

// Of this class's own fields only cloner is copied. The owner and the lifecycle flags start at
// their defaults, so the copy is awakened and enabled in its own right.
Component::Component(const Component& other) : Object(other), cloner(other.cloner) {}

Transform* Component::transform() const {
    return owner != nullptr ? owner->transform() : nullptr;
}

bool Component::CompareTag(std::string_view tag) const {
    return owner != nullptr && owner->CompareTag(tag);
}

std::unique_ptr<Component> Component::Clone() const {
    if (cloner == nullptr) {
        Debug::LogError(DescribeObject(this) + " cannot be copied; the copy goes without it");
        return nullptr;
    }
    return cloner(*this);
}

void Component::RefreshLiveness() {
    // While the owner is being destroyed, DestroyObject disables the components itself, in its own
    // order.
    if (owner != nullptr && !owner->destroying) {
        ComponentLifecycle::Refresh(*this);
    }
}

void Component::DestroyNow() {
    ComponentLifecycle::DestroyComponent(*this);
}

} // namespace engine
