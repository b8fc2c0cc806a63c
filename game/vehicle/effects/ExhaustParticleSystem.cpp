/*
 * Holds the play state; Play calls while already playing are not counted.
 */
#include "game/vehicle/effects/ExhaustParticleSystem.h"

void ExhaustParticleSystem::Play() {
    if (!playing) {
        ++plays;
    }
    playing = true;
}

void ExhaustParticleSystem::Stop() {
    playing = false;
}
