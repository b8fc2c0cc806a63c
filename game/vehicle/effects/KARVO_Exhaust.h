#pragma once

#include "engine/core/WeakRef.h"
#include "game/vehicle/kit/KARVO_Core.h"

// Exhaust effects of the player's car: backfire flames with a crackle when the driver lifts off at
// high engine speed, and nitro flames while nitro burns.
//
// Rules of use:
//   - Both components sit on an exhaust object under a kit car, with an ExhaustParticleSystem on
//     the same object. They read the car controller every frame and change nothing in the driving.
//   - On a car driven from outside the kit (an AI car) they remove themselves when they start;
//     in the main menu they do nothing.
//   - KARVO_Customization::SetExhaustFlame forces the backfire flames on or off from outside.

namespace engine {
class AudioSource;
}

class ExhaustParticleSystem;

// Backfire flames and their crackle.
class KARVO_Exhaust : public KARVO_Core {
public:
    static constexpr float LiftOffThrottle = 0.25f;
    static constexpr float MinimumFlameRPM = 5000.0f;
    static constexpr float MaximumFlameRPM = 7200.0f;
    static constexpr float MaximumFlameTime = 0.5f;
    static constexpr float FlameCoolDown = 3.0f;
    static constexpr float NitroFlameBoost = 0.75f;

    KARVO_Exhaust() = default;
    KARVO_Exhaust(const KARVO_Exhaust& other) = default;

    // Flames forced on (shown before the start of a race).
    bool previewFlames = false;
    float flameTime = 0.0f;
    float flameCoolDownTimer = 0.0f;
    engine::WeakRef<ExhaustParticleSystem> particle;
    engine::WeakRef<KARVO_CarControllerV3> carController;
    engine::WeakRef<engine::AudioSource> flameSource;

    void Start() override;
    void Update() override;

private:
    void PlayCrackle();
};
