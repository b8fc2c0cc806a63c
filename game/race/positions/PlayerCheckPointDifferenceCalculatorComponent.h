#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/components/CarComponent.h"

namespace engine {
class Transform;
}

namespace Zentavo::KARVOTranslator {
class AIKarvoProxyController;
}

namespace Zentavo::InGameSystem {

// On an opponent's car: tells its AI driver how many checkpoints the player is ahead of it
// (negative when behind), so the driver can pace itself.
class PlayerCheckPointDifferenceCalculatorComponent : public CarComponent {
public:
    PlayerCheckPointDifferenceCalculatorComponent() = default;
    PlayerCheckPointDifferenceCalculatorComponent(
        const PlayerCheckPointDifferenceCalculatorComponent& other) = default;

    engine::WeakRef<engine::Transform> playerCarTransform;
    engine::WeakRef<engine::Transform> currentCarTransform;
    int playerCarCheckPointIndex = 0;
    engine::WeakRef<KARVOTranslator::AIKarvoProxyController> aIKarvoProxyController;

    void DelayInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void EventManager_OnCheckPointPassed(engine::Transform* car, int index);
};

} // namespace Zentavo::InGameSystem
