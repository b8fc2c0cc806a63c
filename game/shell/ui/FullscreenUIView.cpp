/*
 * Passes each enable and disable on to the managers' event manager as a true or false event, after
 * the base class has done its own part.
 */
#include "game/shell/ui/FullscreenUIView.h"

#include "game/shell/ManagersEventManager.h"

namespace Zentavo::UI {

void FullscreenUIView::OnEnableInit() {
    ZentavoUIComponent::OnEnableInit();
    Managers::EventManager::FullscreenViewEnabled(true);
}

void FullscreenUIView::OnDisableInit() {
    ZentavoUIComponent::OnDisableInit();
    Managers::EventManager::FullscreenViewEnabled(false);
}

std::unique_ptr<ZentavoUIComponent> FullscreenUIView::Clone() const {
    return std::make_unique<FullscreenUIView>(*this);
}

} // namespace Zentavo::UI
