#pragma once

// The driver's inputs as the game's input layer hands them to a car controller. The controller
// reads this record every frame; throttle, brake, clutch, handbrake and boost run 0..1, steering
// -1 (full left) .. 1 (full right).
struct KARVO_Inputs {
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float clutchInput = 0.0f;
    float handbrakeInput = 0.0f;
    float boostInput = 0.0f;
    float gearInput = 0.0f;

    // Each form writes the fields it names and leaves the rest as they are.
    void SetInput(float throttle, float brake, float steer, float clutch, float handbrake, float boost) {
        SetInput(throttle, brake, steer, clutch, handbrake);
        boostInput = boost;
    }
    void SetInput(float throttle, float brake, float steer, float clutch, float handbrake) {
        SetInput(throttle, brake, steer);
        clutchInput = clutch;
        handbrakeInput = handbrake;
    }
    void SetInput(float throttle, float brake, float steer, float handbrake) {
        SetInput(throttle, brake, steer);
        handbrakeInput = handbrake;
    }
    void SetInput(float throttle, float brake, float steer) {
        throttleInput = throttle;
        brakeInput = brake;
        steerInput = steer;
    }
};
