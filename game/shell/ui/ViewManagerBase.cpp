/*
 * Passes a view's enable and disable on to its pieces first, then to its elements.
 */
#include "game/shell/ui/ViewManagerBase.h"

#include "engine/core/CloneMap.h"

namespace Zentavo::UI {

void ViewManagerBase::OnEnableInit() {
    UIManagerBase::OnEnableInit();
    for (const auto& component : viewComponentDatas) {
        if (component) {
            component->OnEnableInit();
        }
    }
    for (const auto& element : uiElements) {
        // Elements are held weakly, so one destroyed since the list was filled is skipped.
        if (ElementBase* alive = element.get()) {
            alive->OnEnableInit();
        }
    }
}

void ViewManagerBase::OnDisableInit() {
    UIManagerBase::OnDisableInit();
    for (const auto& element : uiElements) {
        // An element already disabled on its own is left out, so it is not disabled twice.
        if (ElementBase* alive = element.get(); alive != nullptr && alive->Enabled()) {
            alive->OnDisableInit();
        }
    }
}

void ViewManagerBase::RemapReferences(const engine::CloneMap& map) {
    for (auto& element : uiElements) {
        map.Remap(element);
    }
}

} // namespace Zentavo::UI
