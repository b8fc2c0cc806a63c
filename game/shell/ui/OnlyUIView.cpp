/*
 * Raises OnlyUIViewEnabled with true on enable and false on disable, each time after the base
 * class has done its own part.
 */
#include "game/shell/ui/OnlyUIView.h"

#include "game/shell/ManagersEventManager.h"

namespace Zentavo::UI {

void OnlyUIView::OnEnableInit() {
    ZentavoUIComponent::OnEnableInit();
    Managers::EventManager::OnlyUIViewEnabled(true);
}

void OnlyUIView::OnDisableInit() {
    ZentavoUIComponent::OnDisableInit();
    Managers::EventManager::OnlyUIViewEnabled(false);
}

std::unique_ptr<ZentavoUIComponent> OnlyUIView::Clone() const {
    return std::make_unique<OnlyUIView>(*this);
}

} // namespace Zentavo::UI
