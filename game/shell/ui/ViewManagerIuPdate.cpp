/*
 * Filters the listed elements once in FirstInit, then ticks the kept ones in list order from
 * UpdateInit. Elements listed after FirstInit are not ticked.
 */
#include "game/shell/ui/ViewManagerIuPdate.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

namespace Zentavo::UI {

void ViewManagerIuPdate::FirstInit() {
    ViewManagerBase::FirstInit();
    uiUpdateElements_internal.clear();
    for (const auto& element : uiUpdateElements) {
        ElementBase* live = element.get();
        // Only a live element without IUpdateInit is dropped. With three listed and one such, the
        // count becomes 2. An empty reference is kept and counted.
        if (live != nullptr && dynamic_cast<Interface::IUpdateInit*>(live) == nullptr) {
            engine::Debug::LogError(live->gameObject()->name + " is listed for per-frame work but has none");
            continue;
        }
        uiUpdateElements_internal.push_back(element);
    }
    updateElementCount = static_cast<int>(uiUpdateElements_internal.size());
}

void ViewManagerIuPdate::UpdateInit(float deltaTime) {
    for (int i = 0; i < updateElementCount; ++i) {
        // The cast gives null for an element that is gone, so its slot is skipped.
        if (auto* update = dynamic_cast<Interface::IUpdateInit*>(
                uiUpdateElements_internal[static_cast<std::size_t>(i)].get())) {
            update->UpdateInit(deltaTime);
        }
    }
}

void ViewManagerIuPdate::RemapReferences(const engine::CloneMap& map) {
    ViewManagerBase::RemapReferences(map);
    for (auto& element : uiUpdateElements) {
        map.Remap(element);
    }
}

} // namespace Zentavo::UI
