/*
 * Writes replacement values over a car controller's throttle, brake and steering fields, with one
 * flag per override that is lowered as its value is copied. The controller is held weakly, so with
 * none left both passes do nothing and raised flags stay raised.
 */
#include "game/vehicle/kit/KarvoInputOverrider.h"

#include "game/vehicle/kit/KARVO_CarControllerV3.h"

void KarvoInputOverrider::Init(KARVO_CarControllerV3& controller) {
    carControllerV3 = engine::WeakRef<KARVO_CarControllerV3>(&controller);
}

void KarvoInputOverrider::GetOriginalValues() {
    KARVO_CarControllerV3* controller = carControllerV3.get();
    if (controller == nullptr) {
        return;
    }
    original_throttleInput = controller->throttleInput;
    original_brakeInput = controller->brakeInput;
}

void KarvoInputOverrider::OverrideInputs() {
    KARVO_CarControllerV3* controller = carControllerV3.get();
    if (controller == nullptr) {
        return;
    }
    const auto consume = [](bool& flag, float value, float& input) {
        if (flag) {
            input = value;
            flag = false;
        }
    };
    consume(override_throttleInput, value_throttleInput, controller->throttleInput);
    consume(override_brakeInput, value_brakeInput, controller->brakeInput);
    consume(override_steeringInput, value_steeringInput, controller->steerInput);
    // The "pre" flags have no values of their own: raising both throttle flags with 0.8 stored
    // writes 0.8 twice and lowers both, so the order of the two groups doesn't change the result.
    consume(override_prethrottleInput, value_throttleInput, controller->throttleInput);
    consume(override_prebrakeInput, value_brakeInput, controller->brakeInput);
    consume(override_presteeringInput, value_steeringInput, controller->steerInput);
}

void KarvoInputOverrider::RemapReferences(const engine::CloneMap& map) {
    map.Remap(carControllerV3);
}
