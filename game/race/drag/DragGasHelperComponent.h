#pragma once

#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "game/vehicle/components/CarComponent.h"

namespace Zentavo::KARVOTranslator {
class KarvoProxyControllerBase;
}

namespace Zentavo::InGameSystem {

// Keeps a drag car's engine revving before the start: once the player has held the gas, every
// release below 0.3 is bridged at 0.3 for up to 0.5 s, so a short lift does not drop the revs the
// pre-timer waits for. It works in drag races only, and stops at the start.
class DragGasHelperComponent : public CarComponent {
public:
    static constexpr float HelpThrottle = 0.3f;
    static constexpr float HelpTime = 0.5f;

    DragGasHelperComponent() = default;
    DragGasHelperComponent(const DragGasHelperComponent& other) = default;

    // Seconds of help left for the current release.
    float timer = 0.0f;

    void DelayInit() override;
    void OnEnableInit() override;
    void OnDisableInit() override;
    void OnRaceStarted();

    // One frame of the help: the player's own throttle this frame and the frame's time.
    void HelpGasStep(float originalThrottle, float deltaTime);

private:
    engine::Routine HelpGas();
    KARVOTranslator::KarvoProxyControllerBase* Proxy() const;

    engine::RoutineHandle helpGasRoutine;
};

} // namespace Zentavo::InGameSystem
