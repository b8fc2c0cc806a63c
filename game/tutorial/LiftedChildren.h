#pragma once

#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

#include <vector>

namespace Zentavo::Tutorial {

// The objects a focus popup has lifted out of their parents, so that "the n-th child" of a parent
// still means the child the player sees there: a lifted button stands at its old place on screen,
// though it hangs under the popup until the popup closes.
//
// Rules of use:
//   - Lift records an object as it leaves its parent, with its place among the siblings then;
//     Return forgets it as it goes back. The popup lifts and returns in opposite orders, as the
//     records are replayed backwards to put the siblings back in their order.
//   - ChildAt gives the parent's child at an index counted as if every lifted object were still in
//     its place; null when the index lies outside. Records whose object or parent has gone are
//     passed over.
class LiftedChildren {
public:
    static void Lift(engine::Transform& object, engine::Transform& parent, int siblingIndex);
    static void Return(const engine::Transform& object);
    static engine::Transform* ChildAt(const engine::Transform& parent, int index);

private:
    struct Record {
        engine::WeakRef<engine::Transform> object;
        engine::WeakRef<engine::Transform> parent;
        int siblingIndex = 0;
    };
    static std::vector<Record>& Records();
};

} // namespace Zentavo::Tutorial
