#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

class KARVO_CarControllerV3;

// Lets game code replace one of a car controller's inputs (throttle, brake or steering) for a single
// frame. A raised flag is consumed by the controller's next OverrideInputs, so an assist that wants
// to keep a value must raise the flag again every frame. The normal and the "pre" flags act alike;
// both exist because different assists raise them at different moments of the frame.
class KarvoInputOverrider : public engine::Component {
public:
    engine::WeakRef<KARVO_CarControllerV3> carControllerV3;

    float original_throttleInput = 0.0f;
    float original_brakeInput = 0.0f;
    float original_steeringInput = 0.0f;

    float value_throttleInput = 0.0f;
    float value_brakeInput = 0.0f;
    float value_steeringInput = 0.0f;

    bool override_throttleInput = false;
    bool override_brakeInput = false;
    bool override_steeringInput = false;
    bool override_prethrottleInput = false;
    bool override_prebrakeInput = false;
    bool override_presteeringInput = false;

    // The controller registers itself when it is created.
    void Init(KARVO_CarControllerV3& controller);
    // Remembers the controller's throttle and brake as they were before any override this frame.
    void GetOriginalValues();
    // Applies and clears every raised flag, in the order throttle, brake, steering, then the three
    // "pre" flags.
    void OverrideInputs();

    void RemapReferences(const engine::CloneMap& map) override;
};
