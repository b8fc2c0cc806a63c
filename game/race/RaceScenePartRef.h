#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <concepts>
#include <cstddef>

namespace Zentavo::InGameSystem {

// A non-owning handle to a scene component seen through one of the race's part interfaces: it
// turns null with the component, like engine::WeakRef, whatever interface it is read through.
template <class I> class RaceScenePartRef {
public:
    RaceScenePartRef() = default;
    RaceScenePartRef(std::nullptr_t) {}
    template <class C>
    requires std::derived_from<C, engine::Component> && std::convertible_to<C*, I*>
    RaceScenePartRef(C* component) : owner(component), part(component) {}
    // A part whose component is known only as a component.
    RaceScenePartRef(engine::Component* component, I* partOfComponent)
        : owner(component), part(component != nullptr ? partOfComponent : nullptr) {}

    I* get() const { return owner.get() != nullptr ? part : nullptr; }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::WeakRef<engine::Component> owner;
    I* part = nullptr;
};

} // namespace Zentavo::InGameSystem
