#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/foundation/lifecycle/LifecycleInterfaces.h"

namespace engine {
struct GameEventMessage;
}

namespace Zentavo::Managers {

// Gives the tweens' memory back at every scene load ("StartLoadScene").
class CacheClearManager final : public engine::MonoBehaviour, public Interface::ISubManager {
public:
    void InitAwake() override {}
    void OnEnableInit() override;
    void OnDisableInit() override;

private:
    void OnGameEvent(const engine::GameEventMessage& message);
    bool listening = false;
};

} // namespace Zentavo::Managers
