#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "game/vehicle/input/InputCarController.h"
#include "game/vehicle/kit/KARVO_Inputs.h"

#include <functional>
#include <memory>

class KARVO_CarControllerV3;

namespace Zentavo {

// Turns the player's car actions into the kit's input record of the player's car (gas and steering
// smoothed, one gas axis for throttle and brake) and into the race's shift and nitro events; the
// escape action goes back one screen.
//
// The race scene holds one; the first one made is Instance until it goes. It hears the kit's notice
// of the player's car and stops hearing it when it is destroyed, so a car of a later scene never
// reaches a control set that is gone. Nitro fires at most once per component, that is once a race.
class InputControls : public engine::MonoBehaviour, public InputCarController::IPlayerActions {
public:
    using CallbackContext = InputCarController::CallbackContext;

    InputControls() = default;
    InputControls(const InputControls& other);
    ~InputControls() override;

    std::unique_ptr<InputCarController> playerInputActions;
    engine::WeakRef<KARVO_CarControllerV3> KARVO;
    KARVO_Inputs inputs;
    float rawThrottle = 0.0f;
    float rawSteer = 0.0f;
    float handBrakeInput = 0.0f;
    float lerpedThrottle = 0.0f;
    float lerpedSteer = 0.0f;
    float lerpSpeed = 5.0f;

    static InputControls* Instance() { return instance.get(); }
    bool IsNitroUsed() const { return _isNitroUsed; }

    // What going back one screen does; the user interface sets it. Nothing happens without one.
    static void SetBackButtonAction(std::function<void()> action) { backButtonAction = std::move(action); }

    void OnGas(const CallbackContext& context) override;
    void OnSteering(const CallbackContext& context) override;
    void OnHandbrake(const CallbackContext& context) override;
    void OnNOS(const CallbackContext& context) override;
    void OnShiftUp(const CallbackContext& context) override;
    void OnShiftDown(const CallbackContext& context) override;
    void OnAcceleratorSteering(const CallbackContext& context) override;
    void OnEscape(const CallbackContext& context) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnKARVOPlayerSpawned(KARVO_CarControllerV3* controller);

    bool _isNitroUsed = false;
    bool spawned = false;

    static inline engine::WeakRef<InputControls> instance;
    static inline std::function<void()> backButtonAction;
};

} // namespace Zentavo
