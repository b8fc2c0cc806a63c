/*
 * Writes one-shot throttle, brake and steering replacements into the car's input overrider and
 * reads back the original inputs. Each override raises one of two flags and stores the value;
 * nothing here lowers a flag again, as that is left to the overrider's side.
 */
#include "game/vehicle/assists/KarvoInputOverrideProxy.h"

#include "engine/core/CloneMap.h"
#include "game/vehicle/kit/KarvoInputOverrider.h"

namespace Zentavo::KARVOTranslator {

void KarvoInputOverrideProxy::OverrideThrottleInput(float throttleInput, bool preOverride) {
    KarvoInputOverrider* overrider = karvoInputOverrider.get();
    if (overrider == nullptr) {
        return;
    }
    (preOverride ? overrider->override_prethrottleInput : overrider->override_throttleInput) = true;
    overrider->value_throttleInput = throttleInput;
}

void KarvoInputOverrideProxy::OverrideBrakeInput(float brakeInput, bool preOverride) {
    KarvoInputOverrider* overrider = karvoInputOverrider.get();
    if (overrider == nullptr) {
        return;
    }
    (preOverride ? overrider->override_prebrakeInput : overrider->override_brakeInput) = true;
    overrider->value_brakeInput = brakeInput;
}

void KarvoInputOverrideProxy::OverrideSteeringInput(float SteeringInput, bool preOverride) {
    KarvoInputOverrider* overrider = karvoInputOverrider.get();
    if (overrider == nullptr) {
        return;
    }
    (preOverride ? overrider->override_presteeringInput : overrider->override_steeringInput) = true;
    overrider->value_steeringInput = SteeringInput;
}

// A result of 0 can mean either a released throttle or no overrider, and callers can't tell the
// two apart.
float KarvoInputOverrideProxy::GetOriginalThrottleInput() const {
    const KarvoInputOverrider* overrider = karvoInputOverrider.get();
    return overrider != nullptr ? overrider->original_throttleInput : 0.0f;
}

float KarvoInputOverrideProxy::GetOriginalBrakeInput() const {
    const KarvoInputOverrider* overrider = karvoInputOverrider.get();
    return overrider != nullptr ? overrider->original_brakeInput : 0.0f;
}

float KarvoInputOverrideProxy::GetOriginalSteeringInput() const {
    const KarvoInputOverrider* overrider = karvoInputOverrider.get();
    return overrider != nullptr ? overrider->original_steeringInput : 0.0f;
}

// The reference is the proxy's only link to the overrider, so the owner has to forward its own
// remapping here.
void KarvoInputOverrideProxy::RemapReferences(const engine::CloneMap& map) {
    map.Remap(karvoInputOverrider);
}

} // namespace Zentavo::KARVOTranslator
