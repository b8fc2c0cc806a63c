/*
 * Listens for game events between enable and disable and clears the cached tweens each time a
 * scene load starts.
 */
#include "game/shell/managers/CacheClearManager.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UIMessages.h"
#include "game/foundation/debug/GameEventNameStrings.h"

namespace Zentavo::Managers {

void CacheClearManager::OnEnableInit() {
    // The flag pairs one Subscribe with one Unsubscribe, however often enabling or disabling is
    // repeated.
    if (!listening) {
        engine::UIMessages::onGameEvent.Subscribe(this, &CacheClearManager::OnGameEvent);
        listening = true;
    }
}

void CacheClearManager::OnDisableInit() {
    if (listening) {
        engine::UIMessages::onGameEvent.Unsubscribe(this, &CacheClearManager::OnGameEvent);
        listening = false;
    }
}

void CacheClearManager::OnGameEvent(const engine::GameEventMessage& message) {
    if (message.eventName == Helper::GameEventNameStrings::StartLoadScene) {
        engine::TweenManager::ClearCachedTweens();
    }
}

} // namespace Zentavo::Managers
