/*
 * Overrides the throttle for a short while after the player lets go of the gas before a drag
 * start. DelayInit starts a coroutine that passes the player's throttle to HelpGasStep once a
 * frame, and the race start event stops it. The timer starts at zero, so there is no help until
 * the throttle has once reached 0.3.
 */
#include "game/race/drag/DragGasHelperComponent.h"

#include "engine/core/Time.h"
#include "game/foundation/events/RaceEventManager.h"
#include "game/vehicle/proxy/KarvoProxyControllerBase.h"

namespace Zentavo::InGameSystem {

KARVOTranslator::KarvoProxyControllerBase* DragGasHelperComponent::Proxy() const {
    return GetComponent<KARVOTranslator::KarvoProxyControllerBase>();
}

void DragGasHelperComponent::DelayInit() {
    timer = 0.0f;
    const KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy();
    if (proxy != nullptr && proxy->raceType == Common::RaceType::DRAG) {
        helpGasRoutine = StartCoroutine(HelpGas());
    }
}

void DragGasHelperComponent::OnEnableInit() {
    Events::EventManager::OnRaceStarted.Subscribe(this, &DragGasHelperComponent::OnRaceStarted);
}

void DragGasHelperComponent::OnDisableInit() {
    Events::EventManager::OnRaceStarted.Unsubscribe(this, &DragGasHelperComponent::OnRaceStarted);
}

void DragGasHelperComponent::OnRaceStarted() {
    StopCoroutine(helpGasRoutine);
}

// Time is taken off before the test: with 0.2 s frames the timer goes 0.3, 0.1, -0.1, so two
// frames are bridged and the third is not.
void DragGasHelperComponent::HelpGasStep(float originalThrottle, float deltaTime) {
    if (originalThrottle >= HelpThrottle) {
        timer = HelpTime;
        return;
    }
    timer -= deltaTime;
    if (timer > 0.0f) {
        if (KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy()) {
            proxy->GetKarvoInputOverrideProxy().OverrideThrottleInput(HelpThrottle, false);
        }
    }
}

engine::Routine DragGasHelperComponent::HelpGas() {
    while (true) {
        const KARVOTranslator::KarvoProxyControllerBase* proxy = Proxy();
        // The original input is read because the helper's own 0.3 would otherwise refill the timer
        // without end.
        const float throttle =
            proxy != nullptr ? proxy->karvoInputOverrideProxy.GetOriginalThrottleInput() : 0.0f;
        HelpGasStep(throttle, engine::Time::deltaTime);
        co_await engine::NextFrame{};
    }
}

} // namespace Zentavo::InGameSystem
