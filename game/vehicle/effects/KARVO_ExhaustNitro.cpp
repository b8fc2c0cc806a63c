/*
 * Lights the nitro flames when the boost input reaches 0.75 and puts them out with a puff when it
 * falls below. Update compares the input with the particle's playing state and acts only where the
 * two disagree. isTweened outlasts a burn, so the lifetime grows just for the first one.
 */
#include "game/vehicle/effects/KARVO_ExhaustNitro.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/vehicle/effects/ExhaustParticleSystem.h"
#include "game/vehicle/kit/KARVO_CarControllerV3.h"

void KARVO_ExhaustNitro::Start() {
    carController = GetComponentInParent<KARVO_CarControllerV3>();
    nitroParticle = GetComponent<ExhaustParticleSystem>();
    if (carController && carController->externalController) {
        // Removes only this component; the exhaust object is left to the other components on it.
        engine::Object::Destroy(this);
    }
}

void KARVO_ExhaustNitro::Update() {
    KARVO_CarControllerV3* car = carController.get();
    ExhaustParticleSystem* flames = nitroParticle.get();
    if (car == nullptr || flames == nullptr || car->externalController || IsMainMenuScene()) {
        return;
    }
    // With the boost released, flames stopped here end without a puff, because the check at the
    // bottom finds them no longer playing.
    if (!car->engineRunning) {
        flames->Stop();
    }
    if (car->boostInput >= NitroFlameBoost) {
        if (!flames->isPlaying()) {
            flames->Play();
            if (!isTweened) {
                isTweened = true;
                GrowLifetime(*flames);
            }
        }
        return;
    }
    if (flames->isPlaying()) {
        flames->Stop();
        if (ExhaustParticleSystem* puff = nitroEmptyParticle.get()) {
            // The puff object may be inactive, so it is switched on before it plays.
            puff->gameObject()->SetActive(true);
            puff->Play();
        }
    }
}

void KARVO_ExhaustNitro::GrowLifetime(ExhaustParticleSystem& flames) {
    // The tween runs on after this method returns, so its callbacks hold a weak reference. Once
    // the flames are gone the getter gives 0 and the setter does nothing.
    engine::WeakRef<ExhaustParticleSystem> target(flames);
    // Sets the starting value: with the default configuredLifetime, the lifetime climbs from 0 to
    // 0.2 s over 0.25 s.
    flames.startLifetime = 0.0f;
    engine::TweenManager::To<float>([target] { return target ? target->startLifetime : 0.0f; },
                                    [target](float value) {
                                        if (target) {
                                            target->startLifetime = value;
                                        }
                                    },
                                    flames.configuredLifetime, LifetimeGrowSeconds)
        .SetTarget(&flames, [target] { return static_cast<bool>(target); });
}

void KARVO_ExhaustNitro::RemapReferences(const engine::CloneMap& map) {
    map.Remap(nitroEmptyParticle);
    map.Remap(nitroParticle);
    map.Remap(carController);
}
