/*
 * Passes the frame tick to those elements of the page that are alive, enabled and implement
 * IUpdateInit; the others are skipped.
 */
#include "game/ui/garage/store/FreeRewardsViewManager.h"

namespace Zentavo::UI {

void FreeRewardsViewManager::UpdateInit(float deltaTime) {
    for (const auto& element : uiElements) {
        ElementBase* alive = element.get();
        if (alive == nullptr || !alive->Enabled()) {
            continue;
        }
        if (auto* ticking = dynamic_cast<Interface::IUpdateInit*>(alive)) {
            ticking->UpdateInit(deltaTime);
        }
    }
}

} // namespace Zentavo::UI
