/*
 * Raises the pause event with true on enable and false on disable, each after the base class has
 * run, so the two calls must stay paired.
 */
#include "game/ui/race/PauseGameEvent.h"

#include "game/foundation/events/CommonEventManager.h"

namespace Zentavo::UI {

void PauseGameEvent::OnEnableInit() {
    ZentavoUIComponent::OnEnableInit();
    Common::EventManager::PauseGame(true);
}

void PauseGameEvent::OnDisableInit() {
    ZentavoUIComponent::OnDisableInit();
    Common::EventManager::PauseGame(false);
}

std::unique_ptr<ZentavoUIComponent> PauseGameEvent::Clone() const {
    return std::make_unique<PauseGameEvent>(*this);
}

} // namespace Zentavo::UI
