#pragma once

#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Transform;
}

namespace Zentavo::UI {

// The layer that elements lifted above their canvas move into: on request it takes the element as
// its last child (drawn on top) at the given position in its view's space.
class SetTopMostListener final : public ElementBase {
public:
    engine::WeakRef<engine::Transform> parentViewManager;

    SetTopMostListener() = default;
    SetTopMostListener(const SetTopMostListener& other)
        : ElementBase(other), parentViewManager(other.parentViewManager) {}

    void OnEnableInit() override;
    void OnDisableInit() override;

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void OnSetTopMostTransform(engine::Transform* transform, engine::Vector3 position);
};

} // namespace Zentavo::UI
