#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/foundation/events/EngineEventFunction.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Component;
struct GameEventMessage;
} // namespace engine

namespace Zentavo::Managers {

// The scene tear-down registry: scene components register an action for an engine callback
// (OnDisable) through the common hub, and the registry runs them before a scene load
// ("StartLoadScene") and when the game reloads. After an OnDisable action its component is
// disabled. A sub-manager of the global manager.
//
// An action that throws is logged and the others still run; a component that is already gone is
// skipped. "StartLoadScene" empties the registry afterwards; a reload keeps it.
class SceneEngineEventManager : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override;
    void OnEnableInit() override;
    void OnDisableInit() override;

    void CallFunctions(Common::EngineEventFunction engineEventFunction);

    std::size_t RegisteredCount(Common::EngineEventFunction engineEventFunction) const;

private:
    struct Entry {
        engine::WeakRef<engine::Component> component;
        std::function<void()> action;
    };

    void OnRegisterEngineEventFunction(Common::EngineEventFunction engineEventFunction,
                                       engine::Component* owner, const std::function<void()>& action);
    void OnReloadGameStarted();
    void OnGameEvent(const engine::GameEventMessage& message);

    std::map<Common::EngineEventFunction, std::vector<Entry>> registry;
};

} // namespace Zentavo::Managers
