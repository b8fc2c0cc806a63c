/*
 * Switches a set of layout behaviours on just long enough for a layout pass, then off again. The
 * pass is either forced on the spot, as happens at every enable, or left to the current frame,
 * with a coroutine switching the behaviours off at its end.
 */
#include "game/shell/ui/widgets/LayoutHelperManager.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Zentavo::UI {

void LayoutHelperManager::OnEnableInit() {
    ElementBase::OnEnableInit();
    EnableAndDisableLayoutImmediately();
}

void LayoutHelperManager::EnableAndDisableLayoutImmediately() {
    EnableElements(true);
    // The rebuild must sit between the two switches, while the behaviours are on. Without a rect
    // the behaviours still end up off.
    if (engine::RectTransform* rect = _rectTransform.get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    EnableElements(false);
}

void LayoutHelperManager::SetLayoutGroupsActive(bool value) {
    if (value) {
        EnableElements(true);
        return;
    }
    // An inactive object starts no coroutine, so the behaviours then stay as they are.
    if (gameObject()->activeInHierarchy()) {
        StartCoroutine(DisableAtEndOfFrame());
    }
}

void LayoutHelperManager::TriggerLayoutGroup() {
    EnableElements(true);
    SetLayoutGroupsActive(false);
}

void LayoutHelperManager::EnableElements(bool value) {
    for (const auto& behaviour : layoutGroups) {
        // Destroyed behaviours are skipped.
        if (engine::Behaviour* live = behaviour.get()) {
            live->SetEnabled(value);
        }
    }
}

engine::Routine LayoutHelperManager::DisableAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    EnableElements(false);
}

void LayoutHelperManager::RemapReferences(const engine::CloneMap& map) {
    ElementBase::RemapReferences(map);
    map.Remap(_rectTransform);
    for (auto& ref : layoutGroups) {
        map.Remap(ref);
    }
}

} // namespace Zentavo::UI
