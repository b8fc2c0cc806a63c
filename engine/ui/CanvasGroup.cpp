/*
 * Holds the fade and lock values of a UI branch and combines them up the parent chain. Each setter
 * raises changed, even when the value stays the same. Nothing is cached: both static queries walk
 * the hierarchy again through WalkGroups on each call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Walks the live groups from the element's object upwards, stopping after one that ignores its
// parents; visit returns false to stop early.
template <class Visit> void WalkGroups(const Component& element, Visit visit) {
    for (const Transform* at = element.transform(); at != nullptr; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over whole, so its ignoreParentGroups does not cut the
            // chain either.
            if (!group->isActiveAndEnabled()) {
                continue;
            }
            // The group is visited before its flag is tested, so one that ignores its parents
            // still counts itself.
            if (!visit(*group) || group->ignoreParentGroups()) {
                return;
            }
        }
    }
}

} // namespace

CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Behaviour(other), alphaValue(other.alphaValue), interactableValue(other.interactableValue),
      blocksRaycastsValue(other.blocksRaycastsValue), ignoreParentGroupsValue(other.ignoreParentGroupsValue) {
}

void CanvasGroup::SetAlpha(float value) {
    alphaValue = Mathf::Clamp01(value);
    changed.Raise();
}

void CanvasGroup::SetInteractable(bool value) {
    interactableValue = value;
    changed.Raise();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycastsValue = value;
    changed.Raise();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    ignoreParentGroupsValue = value;
    changed.Raise();
}

float CanvasGroup::EffectiveAlpha(const Component& element) {
    float product = 1.0f;
    WalkGroups(element, [&](const CanvasGroup& group) {
        product *= group.alpha();
        return true;
    });
    // Alphas of 0.5 on the element and 0.5 on a parent give 0.25; without live groups the result
    // is 1.
    return product;
}

bool CanvasGroup::AllowsInteraction(const Component& element) {
    bool allowed = true;
    WalkGroups(element, [&](const CanvasGroup& group) {
        allowed = group.interactable() && group.blocksRaycasts();
        return allowed;
    });
    return allowed;
}

} // namespace engine
