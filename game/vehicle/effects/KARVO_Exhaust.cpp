/*
 * Drives the backfire flames of one exhaust from the car's throttle, engine speed and boost, and
 * plays a random crackle with them. Start finds the controller and the particle system, registers
 * with the car and creates the audio source; Update then reads the car each frame and keeps the
 * two flame timers.
 */
#include "game/vehicle/effects/KARVO_Exhaust.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/random/Random.h"
#include "game/vehicle/effects/ExhaustParticleSystem.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

void KARVO_Exhaust::Start() {
    KARVO_Settings* settings = Settings();
    carController = GetComponentInParent<KARVO_CarControllerV3>();
    particle = GetComponent<ExhaustParticleSystem>();
    if (carController && carController->externalController) {
        // Destroys the whole exhaust object, not just this component, and returns before the
        // exhaust is registered with the car.
        engine::Object::Destroy(gameObject());
        return;
    }
    if (KARVO_CarControllerV3* car = carController.get()) {
        // Registering comes before the main menu check, so menu cars list their exhausts as well.
        car->AddExhaust(*this);
    }
    // Leaves flameSource empty, which makes PlayCrackle return early.
    if (IsMainMenuScene() || settings == nullptr) {
        return;
    }
    const auto& clips = settings->exhaustFlameClips;
    flameSource = NewAudioSource(settings->audioMixer, *gameObject(), "Exhaust Flame AudioSource", 10.0f,
                                 25.0f, 1.0f, clips.empty() ? nullptr : clips.front(), false, false, false);
}

void KARVO_Exhaust::Update() {
    KARVO_CarControllerV3* car = carController.get();
    ExhaustParticleSystem* flames = particle.get();
    if (car == nullptr || flames == nullptr || car->externalController || IsMainMenuScene()) {
        return;
    }
    const float deltaTime = engine::Time::deltaTime;
    if (!car->engineRunning) {
        flames->Stop();
    }
    // Throttle at or above the lift-off limit clears the flame time, so the next lift-off starts
    // from zero.
    if (car->throttleInput >= LiftOffThrottle) {
        flameTime = 0.0f;
    }
    // Example: 6000 rpm lies within 5000 to 7200 and a throttle of 0.1 is under 0.25, so this
    // holds once the cool-down timer has passed 3 s. The timer starts at 0, so the first backfire
    // has to wait for it too.
    const bool liftOff = car->useExhaustFlame && flameCoolDownTimer > FlameCoolDown &&
                         car->engineRPM >= MinimumFlameRPM && car->engineRPM <= MaximumFlameRPM &&
                         car->throttleInput <= LiftOffThrottle && flameTime <= MaximumFlameTime;
    const bool nitro = car->boostInput >= NitroFlameBoost;
    if (liftOff || nitro || previewFlames) {
        flameCoolDownTimer = 0.0f;
        flameTime += deltaTime;
        flames->Play();
        if (nitro) {
            // The nitro flames take over from the backfire.
            flames->Stop();
        }
        // Preview flames are silent.
        if (!previewFlames) {
            PlayCrackle();
        }
    } else {
        flames->Stop();
    }
    flameCoolDownTimer += deltaTime;
}

void KARVO_Exhaust::PlayCrackle() {
    engine::AudioSource* source = flameSource.get();
    KARVO_Settings* settings = Settings();
    // A clip that is still playing runs to its end before another is picked.
    if (source == nullptr || source->isPlaying() || settings == nullptr ||
        settings->exhaustFlameClips.empty()) {
        return;
    }
    const auto& clips = settings->exhaustFlameClips;
    source->SetClip(
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
    source->Play();
}
