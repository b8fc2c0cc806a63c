/*
 * Raises BlurrViewEnabled(true) when the component is enabled and BlurrViewEnabled(false) when it
 * is disabled, so each enable needs one matching disable for the listener's count to return to
 * zero.
 */
#include "game/shell/ui/background/BlurryBackgroundView.h"

#include "game/shell/ui/UIEventManager.h"

namespace Zentavo::UI {

void BlurryBackgroundView::OnEnableInit() {
    ZentavoUIComponent::OnEnableInit();
    EventManager::BlurrViewEnabled(true);
}

void BlurryBackgroundView::OnDisableInit() {
    ZentavoUIComponent::OnDisableInit();
    EventManager::BlurrViewEnabled(false);
}

std::unique_ptr<ZentavoUIComponent> BlurryBackgroundView::Clone() const {
    return std::make_unique<BlurryBackgroundView>(*this);
}

} // namespace Zentavo::UI
