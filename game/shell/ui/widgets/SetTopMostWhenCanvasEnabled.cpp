/*
 * Follows a canvas's active state and moves a child out to the top-most layer when the canvas
 * becomes active, then back when it stops. beforeState remembers the last state seen, so repeated
 * notifications do nothing. While lifted, the child carries a canvas group of its own whose alpha
 * is copied from the parent group.
 */
#include "game/shell/ui/widgets/SetTopMostWhenCanvasEnabled.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void SetTopMostWhenCanvasEnabled::OnEnable() {
    if (engine::Canvas* canvas = parentCanvas.get()) {
        canvas->hierarchyChanged.Subscribe(this, &SetTopMostWhenCanvasEnabled::OnCanvasHierarchyChanged);
        // Remembered apart from parentCanvas, so that OnDisable unsubscribes from the very canvas
        // subscribed to even if parentCanvas has been reassigned since.
        listenedCanvas = canvas;
    }
    if (engine::CanvasGroup* group = parentCanvasGroup.get()) {
        group->changed.Subscribe(this, &SetTopMostWhenCanvasEnabled::OnCanvasGroupChanged);
        listenedGroup = group;
    }
}

void SetTopMostWhenCanvasEnabled::OnDisable() {
    if (engine::Canvas* canvas = listenedCanvas.get()) {
        canvas->hierarchyChanged.Unsubscribe(this, &SetTopMostWhenCanvasEnabled::OnCanvasHierarchyChanged);
    }
    if (engine::CanvasGroup* group = listenedGroup.get()) {
        group->changed.Unsubscribe(this, &SetTopMostWhenCanvasEnabled::OnCanvasGroupChanged);
    }
    listenedCanvas = nullptr;
    listenedGroup = nullptr;
}

void SetTopMostWhenCanvasEnabled::RemapReferences(const engine::CloneMap& map) {
    engine::MonoBehaviour::RemapReferences(map);
    map.Remap(parentCanvasGroup);
    map.Remap(parentCanvas);
    map.Remap(child);
}

void SetTopMostWhenCanvasEnabled::OnCanvasHierarchyChanged() {
    const engine::Canvas* canvas = parentCanvas.get();
    const bool isEnabled = canvas != nullptr && canvas->isActiveAndEnabled();
    // Only a change of state goes further; a second lift would otherwise add another group.
    if (isEnabled == beforeState) {
        return;
    }
    // Recorded before the child is checked, so the state follows the canvas even when there is no
    // child to move.
    beforeState = isEnabled;
    engine::Transform* lifted = child.get();
    if (lifted == nullptr) {
        return;
    }
    if (isEnabled) {
        const engine::CanvasGroup* parentGroup = parentCanvasGroup.get();
        // The target is this object's place, not the child's, expressed in the parent group's
        // space. Without a parent group it stays in world space.
        const engine::Vector3 position =
            parentGroup != nullptr ? parentGroup->transform()->InverseTransformPoint(transform()->position())
                                   : transform()->position();
        EventManager::SetTopMostTransform(lifted, position);
        auto* group = lifted->gameObject()->AddComponent<engine::CanvasGroup>();
        // The child no longer sits under its old canvas group, so it ignores the groups above it
        // and takes the parent's alpha directly: a parent at 0.4 gives 0.4 here.
        group->SetIgnoreParentGroups(true);
        group->SetAlpha(parentGroup != nullptr ? parentGroup->alpha() : 1.0f);
        canvasGroup = group;
    } else {
        lifted->SetParent(transform(), false);
        // The child comes back exactly onto this object's origin; any local offset it had before
        // the lift is not kept.
        lifted->SetLocalPosition(engine::Vector3::zero());
        if (engine::CanvasGroup* group = canvasGroup.get()) {
            // Destroyed at once rather than at the end of the frame, so the old group is gone
            // before another lift in the same frame adds a new one.
            engine::Object::DestroyImmediate(group);
        }
        canvasGroup = nullptr;
    }
}

void SetTopMostWhenCanvasEnabled::OnCanvasGroupChanged() {
    engine::CanvasGroup* group = canvasGroup.get();
    const engine::CanvasGroup* parentGroup = parentCanvasGroup.get();
    // Outside a lift canvasGroup is empty, so fades of the parent change nothing here.
    if (group != nullptr && parentGroup != nullptr) {
        group->SetAlpha(parentGroup->alpha());
    }
}

} // namespace Zentavo::UI
