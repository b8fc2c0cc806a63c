/*
 * While enabled, listens for requests to bring a transform to the top, and adopts each one as its
 * own last child.
 */
#include "game/shell/ui/widgets/SetTopMostListener.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void SetTopMostListener::OnEnableInit() {
    ElementBase::OnEnableInit();
    EventManager::OnSetTopMostTransform.Subscribe(this, &SetTopMostListener::OnSetTopMostTransform);
}

void SetTopMostListener::OnDisableInit() {
    ElementBase::OnDisableInit();
    // Must mirror the subscription, or a disabled layer would go on adopting elements.
    EventManager::OnSetTopMostTransform.Unsubscribe(this, &SetTopMostListener::OnSetTopMostTransform);
}

void SetTopMostListener::OnSetTopMostTransform(engine::Transform* transform, engine::Vector3 position) {
    if (transform == nullptr) {
        return;
    }
    transform->SetParent(this->transform(), true);
    // Sibling order counts within the current parent, so this has to follow the reparenting.
    transform->SetAsLastSibling();
    const engine::Transform* space = parentViewManager.get();
    // The position arrives in the view's local space and is converted to world space; without a
    // view it is taken as a world position already.
    transform->SetPosition(space != nullptr ? space->TransformPoint(position) : position);
}

void SetTopMostListener::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(parentViewManager);
}

} // namespace Zentavo::UI
