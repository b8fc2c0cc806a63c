#pragma once

#include "engine/core/WeakRef.h"
#include "game/shell/ui/ElementBase.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

namespace Zentavo::InGameSystem {
class ActiveRaceVariablesHolder_SO;
}

namespace Zentavo::UI {

// A flash over the screen when the player's car is put back on the road: in over 0.5 s, out over 1 s.
class CarResetUI final : public ElementBase {
public:
    static constexpr float FlashInSeconds = 0.5f;
    static constexpr float FlashOutSeconds = 1.0f;

    engine::WeakRef<engine::Image> image;
    InGameSystem::ActiveRaceVariablesHolder_SO* activeRaceVariablesHolder = nullptr;

    CarResetUI() = default;
    CarResetUI(const CarResetUI&) = default;

    void OnEnableInit() override;
    void OnDisableInit() override;
    void EventManager_OnResetCar(engine::Transform* car);
};

} // namespace Zentavo::UI
