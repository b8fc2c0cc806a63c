/*
 * Keeps, for each engine callback, a list of actions with the components that own them, and runs a
 * list on demand. Entries arrive through the common hub while this manager is subscribed to it;
 * the reload event and the StartLoadScene message both lead into CallFunctions.
 */
#include "game/shell/SceneEngineEventManager.h"

#include "engine/core/Behaviour.h"
#include "engine/log/Debug.h"
#include "engine/ui/UIMessages.h"
#include "game/foundation/debug/GameEventNameStrings.h"
#include "game/foundation/events/CommonEventManager.h"

#include <exception>

namespace Zentavo::Managers {

void SceneEngineEventManager::InitAwake() {
    // Has to run before registrations arrive, as it discards any entries already held.
    registry.clear();
}

void SceneEngineEventManager::OnEnableInit() {
    Common::EventManager::OnRegisterEngineEventFunction.Subscribe(
        this, &SceneEngineEventManager::OnRegisterEngineEventFunction);
    Common::EventManager::OnReloadGameStarted.Subscribe(this, &SceneEngineEventManager::OnReloadGameStarted);
    engine::UIMessages::onGameEvent.Subscribe(this, &SceneEngineEventManager::OnGameEvent);
}

void SceneEngineEventManager::OnDisableInit() {
    Common::EventManager::OnRegisterEngineEventFunction.Unsubscribe(
        this, &SceneEngineEventManager::OnRegisterEngineEventFunction);
    Common::EventManager::OnReloadGameStarted.Unsubscribe(this,
                                                          &SceneEngineEventManager::OnReloadGameStarted);
    engine::UIMessages::onGameEvent.Unsubscribe(this, &SceneEngineEventManager::OnGameEvent);
}

void SceneEngineEventManager::OnRegisterEngineEventFunction(Common::EngineEventFunction engineEventFunction,
                                                            engine::Component* owner,
                                                            const std::function<void()>& action) {
    // Duplicates are kept: a component that registers the same action twice has it run twice in
    // one pass.
    registry[engineEventFunction].push_back({engine::WeakRef<engine::Component>(owner), action});
}

void SceneEngineEventManager::CallFunctions(Common::EngineEventFunction engineEventFunction) {
    const auto found = registry.find(engineEventFunction);
    if (found == registry.end()) {
        return;
    }
    // A copy: an action may register more.
    const std::vector<Entry> entries = found->second;
    // Entries an action adds go to the registry and not to this pass.
    for (const Entry& entry : entries) {
        engine::Component* component = entry.component.get();
        if (component == nullptr) {
            continue;
        }
        try {
            if (entry.action) {
                entry.action();
            }
        } catch (const std::exception& problem) {
            engine::Debug::LogError(std::string("A scene tear-down action failed: ") + problem.what());
        }
        // Reached even when the action was empty or its exception was logged, so the component is
        // disabled either way.
        if (engineEventFunction == Common::EngineEventFunction::OnDisable) {
            // The reference is read again because the action may have destroyed its component; a
            // component that is not a Behaviour is left as it is.
            if (auto* behaviour = dynamic_cast<engine::Behaviour*>(entry.component.get())) {
                behaviour->SetEnabled(false);
            }
        }
    }
}

std::size_t SceneEngineEventManager::RegisteredCount(Common::EngineEventFunction engineEventFunction) const {
    const auto found = registry.find(engineEventFunction);
    // Counts entries whose component is already gone too: three registered and one destroyed still
    // gives 3.
    return found == registry.end() ? 0 : found->second.size();
}

void SceneEngineEventManager::OnReloadGameStarted() {
    CallFunctions(Common::EngineEventFunction::OnDisable);
}

void SceneEngineEventManager::OnGameEvent(const engine::GameEventMessage& message) {
    if (message.eventName != Helper::GameEventNameStrings::StartLoadScene) {
        return;
    }
    CallFunctions(Common::EngineEventFunction::OnDisable);
    registry.clear();
}

} // namespace Zentavo::Managers
